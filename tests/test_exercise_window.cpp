// SPDX-License-Identifier: GPL-3.0-or-later
// "Exercices" played through the windows as a pupil does: by the keys, by the LEDs of each window,
// with the answer never given away, the module kept for the question, and the best scores kept.
#include "exercise_session.h"
#include "exercise_window.h"
#include "form_fixture.h"
#include "led_strip.h"
#include "led_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

class ExerciseWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlNamed();
    void seriesByTheKeys();
    void lightingByEachWindowsLeds_data();
    void lightingByEachWindowsLeds();
    void noAnswerIsAnAnswer();
    void answerNeverGivenAway_data();
    void answerNeverGivenAway();
    void questionKeepsTheModule_data();
    void questionKeepsTheModule();
    void timedSeriesEndsAtSixtySeconds();
    void nextLevelOffered();
    void classFollowsOnTheLargeWindow();
    void bestScoreKept_data();
    void bestScoreKept();
    void twoProgramsOnOneAccount();
    void tooLargeFileSaidOnce();
    void finEndsASeries();
    void startingTakesTheModule_data();
    void startingTakesTheModule();
};

namespace {

template <typename Widget = QWidget>
Widget* part(const ExerciseWindow* window, const QString& name)
{
    auto* widget = window->findChild<Widget*>(name);
    if (!widget)
        qFatal("the exercises have no %s", qPrintable(name));
    return widget;
}

QRadioButton* option(const ExerciseWindow* window, const QString& caption)
{
    for (auto* choice : window->findChildren<QRadioButton*>()) {
        if (choice->text() == caption)
            return choice;
    }
    qFatal("the exercises offer no « %s »", qPrintable(caption));
}

// The exercises opened with their button, the series chosen by its captions and drawn from seed.
ExerciseWindow* openExercises(FormFixture& f, const QStringList& captions = {}, quint32 seed = 1)
{
    f.click("exercices");
    ExerciseWindow* window = f.form.exercisesWindow();
    if (!window || !window->isVisible())
        qFatal("the exercises did not open");
    for (const QString& caption : captions)
        option(window, caption)->click();
    f.form.exerciseSession()->setNextSeed(seed);
    return window;
}

QString text(const ExerciseWindow* window, const QString& label)
{
    return part<QLabel>(window, label)->text();
}

// What a screen reader was last told, wherever its focus was.
QString announced(const ExerciseWindow* window)
{
    return part(window, QStringLiteral("annonces"))->accessibleDescription();
}

void typeAnswer(const ExerciseWindow* window, const QString& answer)
{
    auto* box = part<QLineEdit>(window, QStringLiteral("reponse"));
    box->setFocus();
    box->setText(answer); // as an input method does: the keys of "€" are the keyboard's own
    QTest::keyClick(box, Qt::Key_Return);
}

// Lights value on a strip by clicking its LEDs, from the byte the module keeps.
void lightByClicks(FormFixture& f, LedStrip* strip, int value)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (((f.module.lastByte() ^ value) >> bit) & 1)
            QTest::mouseClick(strip, Qt::LeftButton, {}, strip->slotArea(bit).center());
    }
}

} // namespace

// A control of the exercises that a screen reader can reach but not name, or names in another language.
void ExerciseWindowTest::everyControlNamed()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    part<QPushButton>(window, "commencer")->click();
    QStringList names;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
            continue;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->metaObject()->className()));
        names.append(name);
    }
    QCOMPARE(names, (QStringList{"Lire le nombre", "Allumer le nombre", "Lire le caractère", "4 bits (0 à 15)",
                                 "6 bits (0 à 63)", "8 bits (0 à 255)", "10 questions", "60 secondes", "Commencer",
                                 "Voyants", "Réponse", "Valider"}));
}

// A series that cannot be played to its end with the keyboard alone, or a right answer not counted.
void ExerciseWindowTest::seriesByTheKeys()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    press(Qt::Key_Return); // Enter starts the series chosen
    QCOMPARE(focusedName(), QStringLiteral("reponse"));
    QList<int> asked;
    for (int question = 0; question < questionsInSeries; ++question) {
        asked.append(f.port->bytes().last());
        // A screen reader hears each question's bits, also those of a byte already lit, and never its number.
        QVERIFY(announced(window).endsWith(QStringLiteral("Voyants : %1.").arg(asked.last(), 8, 2, QLatin1Char('0'))));
        QTest::keyClicks(QApplication::focusWidget(), QString::number(asked.last()));
        press(Qt::Key_Return);
        QVERIFY(text(window, "verdict").startsWith(QStringLiteral("Juste : ")));
    }
    QCOMPARE(text(window, "score"), QStringLiteral("Score : 10 sur 10"));
    QVERIFY(text(window, "question").startsWith(QStringLiteral("Série terminée : 10 sur 10.")));
    QCOMPARE(text(window, "meilleurScore"), QStringLiteral("Meilleur score : 10 sur 10"));
    for (const int value : asked)
        QVERIFY(value >= 0 && value <= 15);
    QCOMPARE(QSet<int>(asked.cbegin(), asked.cend()).size(), questionsInSeries);
}

// LEDs switched in one of the windows that do not reach the answer, or the answer taken from anything but the LEDs.
void ExerciseWindowTest::lightingByEachWindowsLeds_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("large window") << "large";
    QTest::newRow("exercises window") << "exercises";
    QTest::newRow("exercises window by keys") << "keys";
}

void ExerciseWindowTest::lightingByEachWindowsLeds()
{
    QFETCH(QString, window);
    FormFixture f;
    ExerciseWindow* exercises = openExercises(f, {QStringLiteral("Allumer le nombre"), QStringLiteral("8 bits (0 à 255)")});
    f.click("grandEcran");
    part<QPushButton>(exercises, "commencer")->click();
    QCOMPARE(f.module.lastByte(), 0); // the pupil lights the LEDs from dark
    for (int question = 0; question < questionsInSeries; ++question) {
        const int asked = f.form.exerciseSession()->current()->askedNumberText().toInt();
        QVERIFY(text(exercises, "question").contains(QStringLiteral(" %1,").arg(asked)));
        if (window == QLatin1String("keys")) {
            LedStrip* strip = exercises->leds();
            strip->setFocus();
            QTest::keyClick(strip, Qt::Key_Home);
            for (int bit = 7; bit >= 0; --bit) {
                if ((asked >> bit) & 1)
                    QTest::keyClick(strip, Qt::Key_Space);
                QTest::keyClick(strip, Qt::Key_Right);
            }
            QTest::keyClick(strip, Qt::Key_Return);
        } else {
            lightByClicks(f, window == QLatin1String("main")  ? f.leds()
                              : window == QLatin1String("large") ? f.form.largeWindow()->leds()
                                                                 : exercises->leds(),
                          asked);
            part<QPushButton>(exercises, "valider")->click();
        }
        if (question + 1 < questionsInSeries) {
            QCOMPARE(f.port->bytes().last(), 0); // the next question starts dark
            // A screen reader hears the next number with the verdict, its focus still on the LEDs.
            QVERIFY(announced(exercises).endsWith(text(exercises, "question")));
        }
    }
    QCOMPARE(text(exercises, "score"), QStringLiteral("Score : 10 sur 10"));
}

// A text that is no answer counted as a wrong one, or ending the series.
void ExerciseWindowTest::noAnswerIsAnAnswer()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {QStringLiteral("Lire le caractère")});
    // No character a pupil reads has a code under 16: the characters start at six bits.
    QVERIFY(!option(window, QStringLiteral("4 bits (0 à 15)"))->isEnabled());
    QVERIFY(option(window, QStringLiteral("6 bits (0 à 63)"))->isChecked());
    part<QPushButton>(window, "commencer")->click();
    const QList<int> before = f.port->bytes();
    for (const QString& typed : {QString(), QStringLiteral("ab"), QStringLiteral("  ")}) {
        typeAnswer(window, typed);
        QCOMPARE(text(window, "verdict"), QStringLiteral("Tapez un seul caractère."));
    }
    QCOMPARE(f.port->bytes(), before);
    QVERIFY(text(window, "score").startsWith(QStringLiteral("Score : 0 sur 0 ")));
    typeAnswer(window, QStringLiteral("€")); // never drawn at six bits
    QCOMPARE(text(window, "verdict").left(7), QStringLiteral("Faux : "));
    QVERIFY(text(window, "score").startsWith(QStringLiteral("Score : 0 sur 1 ")));
    // Opened again after a series was left, the window keeps nothing of it on show.
    window->close();
    f.click("exercices");
    QVERIFY(text(window, "verdict").isEmpty());
    QCOMPARE(text(window, "score"), QStringLiteral("Score : aucune série pour l'instant"));
}

// The number of a question read out, spoken, named, described or titled anywhere a pupil or a screen reader looks.
void ExerciseWindowTest::answerNeverGivenAway_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("valueChosen");
    QTest::newRow("read, readout on") << "Lire le nombre" << true;
    QTest::newRow("read, readout off then on") << "Lire le nombre" << false;
    QTest::newRow("character, readout on") << "Lire le caractère" << true;
}

void ExerciseWindowTest::answerNeverGivenAway()
{
    QFETCH(QString, kind);
    QFETCH(bool, valueChosen);
    FormFixture f;
    auto* readout = f.control<QLabel>("valeur");
    f.control<QCheckBox>("afficherValeur")->setChecked(valueChosen);
    f.click("grandEcran");
    ExerciseWindow* window = openExercises(f, {kind, QStringLiteral("8 bits (0 à 255)")});
    part<QPushButton>(window, "commencer")->click();
    f.control<QCheckBox>("afficherValeur")->setChecked(true); // the teacher asks for the value during the question
    const int asked = f.port->bytes().last();
    const QString number = QString::number(asked);
    QVERIFY(!readout->isVisible());
    // The number as a word of its own; the seed's first question is not 0, which the score line holds.
    const QRegularExpression givenAway(QStringLiteral("\\b%1\\b").arg(number));
    const QList<QWidget*> windows{&f.form, f.form.largeWindow(), window};
    for (QWidget* top : windows) {
        QVERIFY(!top->windowTitle().contains(number));
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            const QString said = widget->accessibleName() + u'|' + widget->accessibleDescription() + u'|'
                + widget->toolTip() + u'|' + widget->whatsThis();
            QVERIFY2(!givenAway.match(said).hasMatch(), qPrintable(widget->objectName() + QStringLiteral(": ") + said));
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible())
                QVERIFY2(!givenAway.match(label->text()).hasMatch(), qPrintable(label->objectName()));
        }
    }
    for (LedStrip* strip : {f.leds(), f.form.largeWindow()->leds(), window->leds()})
        QCOMPARE(strip->reading(), QStringLiteral("%1").arg(asked, 8, 2, QLatin1Char('0')));
    // Once the series is left, the value shows again.
    window->close();
    QVERIFY(readout->isVisible());
    QCOMPARE(f.leds()->reading(), QStringLiteral("%1, %2").arg(asked, 8, 2, QLatin1Char('0')).arg(asked));
}

// An activity of the main window writing over the question, or the pupil's own LED switch refused when
// it is the way to answer.
void ExerciseWindowTest::questionKeepsTheModule_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("writes");
    QTest::newRow("link test") << "Lire le nombre" << QStringList{"Test"} << false;
    QTest::newRow("number sent") << "Lire le nombre" << QStringList{"Command1", "Command6"} << false;
    QTest::newRow("number edited") << "Lire le nombre" << QStringList{"Command1", "Text1"} << false;
    QTest::newRow("game left") << "Lire le nombre" << QStringList{"Command5", "arreter"} << false;
    QTest::newRow("count") << "Lire le nombre" << QStringList{"Command2", "Command7"} << false;
    QTest::newRow("chaser") << "Allumer le nombre" << QStringList{"Command3", "Command9"} << false;
    QTest::newRow("game's letter") << "Lire le nombre" << QStringList{"Command5", "Command11", "Command12"} << false;
    QTest::newRow("LED, reading") << "Lire le nombre" << QStringList{"voyants"} << false;
    QTest::newRow("LED, lighting") << "Allumer le nombre" << QStringList{"voyants"} << true;
}

void ExerciseWindowTest::questionKeepsTheModule()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, clicks);
    QFETCH(bool, writes);
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {kind});
    part<QPushButton>(window, "commencer")->click();
    const qsizetype written = f.port->bytes().size();
    for (const QString& name : clicks) {
        if (auto* box = qobject_cast<QLineEdit*>(f.control(name)))
            box->setText(QStringLiteral("12")); // an edit darkens the LEDs, out of a series
        else
            f.click(name);
    }
    QCOMPARE(f.port->bytes().size(), written + (writes ? 1 : 0));
    QVERIFY(f.control<QLabel>("etat")->text().contains(QStringLiteral("Exercices en cours")));
    // Once the series is left, the activities write again.
    window->close();
    QVERIFY(!f.control<QLabel>("etat")->text().contains(QStringLiteral("Exercices en cours")));
    f.click("Test");
    QCOMPARE(f.port->bytes().mid(f.port->bytes().size() - 2), (QList<int>{255, 0}));
}

// A timed series that never ends, or one that ends before its sixty seconds.
void ExerciseWindowTest::timedSeriesEndsAtSixtySeconds()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {QStringLiteral("60 secondes")});
    part<QPushButton>(window, "commencer")->click();
    typeAnswer(window, QString::number(f.port->bytes().last()));
    f.clock.advance(59s);
    f.form.exerciseSession()->timePassed();
    QCOMPARE(text(window, "score"), QStringLiteral("Score : 1 sur 1 · De suite : 1 · Temps restant : 1 s"));
    f.clock.advance(1s);
    typeAnswer(window, QString::number(f.port->bytes().last())); // too late to count
    QCOMPARE(text(window, "score"), QStringLiteral("Score : 1 sur 1"));
    QVERIFY(!f.form.exerciseSession()->isUnderWay());
    QVERIFY(!part<QLineEdit>(window, "reponse")->isEnabled());
}

// Five right answers in a row that offer nothing, or an offer that does not start the next level.
void ExerciseWindowTest::nextLevelOffered()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    part<QPushButton>(window, "commencer")->click();
    for (int question = 0; question < questionsInSeries; ++question)
        typeAnswer(window, QString::number(question < 5 ? f.port->bytes().last() : 99));
    auto* offer = part<QPushButton>(window, "niveauSuivant");
    QVERIFY(offer->isVisible());
    QCOMPARE(offer->text(), QStringLiteral("Passer au niveau 6 bits (0 à 63)"));
    offer->click();
    QVERIFY(option(window, QStringLiteral("6 bits (0 à 63)"))->isChecked());
    QVERIFY(f.form.exerciseSession()->isUnderWay());
    QVERIFY(!offer->isVisible());
}

// A class that cannot follow the series on the projector: no score, or no number to light.
void ExerciseWindowTest::classFollowsOnTheLargeWindow()
{
    FormFixture f;
    f.click("grandEcran");
    auto* caption = f.form.largeWindow()->findChild<QLabel*>(QStringLiteral("legende"));
    ExerciseWindow* window = openExercises(f, {QStringLiteral("Allumer le nombre")});
    part<QPushButton>(window, "commencer")->click();
    const QString asked = f.form.exerciseSession()->current()->askedNumberText();
    QCOMPARE(caption->accessibleName(),
             QStringLiteral("Allumer : %1\nScore : 0 sur 0\nDe suite : 0\nTemps : 0 s").arg(asked));
    part<QPushButton>(window, "valider")->click();
    QVERIFY(caption->accessibleName().contains(QStringLiteral("Score : ")));
    window->close();
    QVERIFY(!caption->isVisible());
}

// A best score lost between starts, or a settings file that cannot be kept ending the exercises or said twice.
void ExerciseWindowTest::bestScoreKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("kept");
    QTest::newRow("no file yet") << "missing" << true;
    QTest::newRow("damaged file") << "damaged" << true;
    QTest::newRow("folder in its place") << "folder" << false;
    QTest::newRow("read-only file") << "read-only" << false;
    QTest::newRow("file in the folder's place") << "under a file" << false;
}

void ExerciseWindowTest::bestScoreKept()
{
    QFETCH(QString, file);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    QString settings = folder.filePath(QStringLiteral("voyantix.conf"));
    if (file == QLatin1String("damaged")) {
        QFile damaged(settings);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("[exercices]\nlire-le-nombre\\4-bits\\dix-questions=11/2\n\xff\xfe[[[");
    } else if (file == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(settings));
    } else if (file == QLatin1String("under a file")) {
        QFile inTheWay(settings);
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        settings += QStringLiteral("/voyantix.conf");
    } else if (file == QLatin1String("read-only")) {
        QFile readOnly(settings);
        QVERIFY(readOnly.open(QIODevice::WriteOnly));
        readOnly.close();
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner));
        if (QFileInfo(settings).isWritable())
            QSKIP("root writes a read-only file");
    }
    {
        FormFixture f(settings);
        ExerciseWindow* window = openExercises(f);
        QCOMPARE(text(window, "meilleurScore"), QStringLiteral("Meilleur score : aucun pour l'instant"));
        for (int series = 0; series < 2; ++series) {
            part<QPushButton>(window, "commencer")->click();
            for (int question = 0; question < questionsInSeries; ++question)
                typeAnswer(window, QString::number(question < 7 + series ? f.port->bytes().last() : 99));
        }
        QCOMPARE(text(window, "meilleurScore"), QStringLiteral("Meilleur score : 8 sur 10"));
        QCOMPARE(f.control<QLabel>("etat")->text().count(QStringLiteral("Meilleur score gardé pour cette fois seulement")),
                 kept ? 0 : 1);
    }
    FormFixture next(settings);
    ExerciseWindow* window = openExercises(next);
    QCOMPARE(text(window, "meilleurScore"),
             kept ? QStringLiteral("Meilleur score : 8 sur 10") : QStringLiteral("Meilleur score : aucun pour l'instant"));
}

// Two programs on one account, the exercises of both opened while the file held 5/10: the second wrote
// back every best score it had read, undoing the first one's 9/10, and announced a new best under it.
void ExerciseWindowTest::twoProgramsOnOneAccount()
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("voyantix.conf"));
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[exercices]\nlire-le-nombre\\4-bits\\dix-questions=5/10\n"
                   "lire-le-nombre\\8-bits\\dix-questions=5/10\n");
    }
    const QString eightBits = QStringLiteral("8 bits (0 à 255)");
    const QString fourBits = QStringLiteral("4 bits (0 à 15)");
    const auto play = [](FormFixture& f, ExerciseWindow* window, int right) {
        part<QPushButton>(window, "commencer")->click();
        for (int question = 0; question < questionsInSeries; ++question) {
            const int shown = f.port->bytes().last();
            typeAnswer(window, QString::number(question < right ? shown : (shown + 1) % 256));
        }
        return text(window, "question");
    };
    FormFixture a(settings);
    FormFixture b(settings);
    ExerciseWindow* first = openExercises(a);
    ExerciseWindow* second = openExercises(b);
    QCOMPARE(text(second, "meilleurScore"), QStringLiteral("Meilleur score : 5 sur 10"));

    QCOMPARE(play(a, first, 9), QStringLiteral("Série terminée : 9 sur 10. Nouveau meilleur score !"));
    option(second, eightBits)->click();
    QCOMPARE(play(b, second, 6), QStringLiteral("Série terminée : 6 sur 10. Nouveau meilleur score !"));
    option(second, fourBits)->click();
    QCOMPARE(play(b, second, 7), QStringLiteral("Série terminée : 7 sur 10."));
    QCOMPARE(text(second, "meilleurScore"), QStringLiteral("Meilleur score : 9 sur 10"));

    FormFixture next(settings);
    ExerciseWindow* window = openExercises(next);
    QCOMPARE(text(window, "meilleurScore"), QStringLiteral("Meilleur score : 9 sur 10"));
    option(window, eightBits)->click();
    QCOMPARE(text(window, "meilleurScore"), QStringLiteral("Meilleur score : 6 sur 10"));
    QVERIFY(!a.control<QLabel>("etat")->text().contains(QStringLiteral("Meilleur score gardé")));
    QVERIFY(!b.control<QLabel>("etat")->text().contains(QStringLiteral("Meilleur score gardé")));
}

// A settings file of megabytes: seconds before the window showed, and a mangled text written back.
void ExerciseWindowTest::tooLargeFileSaidOnce()
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("voyantix.conf"));
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[voyants]\nafficherValeur=true\n[exercices]\nlire-le-nombre\\4-bits\\dix-questions=9/10\n");
        QVERIFY(file.resize(2 * 1024 * 1024));
    }
    const QByteArray before = [&] {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QString said =
        QStringLiteral("Réglages par défaut : %1 dépasse 1 Mio, il n'est ni lu ni modifié.").arg(settings);
    FormFixture f(settings);
    QCOMPARE(f.control<QLabel>("etat")->text().count(said), 1);
    QVERIFY(!f.control<QCheckBox>("afficherValeur")->isChecked());
    f.control<QCheckBox>("afficherValeur")->click();
    ExerciseWindow* window = openExercises(f);
    QCOMPARE(text(window, "meilleurScore"), QStringLiteral("Meilleur score : aucun pour l'instant"));
    part<QPushButton>(window, "commencer")->click();
    for (int question = 0; question < questionsInSeries; ++question)
        typeAnswer(window, QString::number(f.port->bytes().last()));
    QCOMPARE(text(window, "meilleurScore"), QStringLiteral("Meilleur score : 10 sur 10"));
    QCOMPARE(f.control<QLabel>("etat")->text().count(said), 1);
    QVERIFY(!f.control<QLabel>("etat")->text().contains(QStringLiteral("pour cette fois seulement")));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// "FIN" kept waiting by a series, or a series still writing once the program is asked to end.
void ExerciseWindowTest::finEndsASeries()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    part<QPushButton>(window, "commencer")->click();
    f.click("Fin");
    QCOMPARE(f.endRequests, 1);
}

// A count going on over the first question, or a game left half-played under it.
void ExerciseWindowTest::startingTakesTheModule_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("count playing") << QStringList{"Command2", "Command7"};
    QTest::newRow("game's letter playing") << QStringList{"Command5", "Command11", "Command12"};
}

void ExerciseWindowTest::startingTakesTheModule()
{
    QFETCH(QStringList, clicks);
    FormFixture f;
    f.clock.holdsPassAtOnce = false;
    f.clickInTurn(clicks);
    QVERIFY(f.module.player().isPlaying());
    ExerciseWindow* window = openExercises(f);
    part<QPushButton>(window, "commencer")->click();
    const QList<int> atTheQuestion = f.port->bytes();
    f.clock.passAllHolds();
    QCOMPARE(f.port->bytes(), atTheQuestion);
    QVERIFY(!f.module.player().isPlaying());
    for (const QString& mode : modeButtons)
        QVERIFY2(f.control(mode)->isVisible(), qPrintable(mode));
}

QTEST_MAIN(ExerciseWindowTest)
#include "test_exercise_window.moc"
