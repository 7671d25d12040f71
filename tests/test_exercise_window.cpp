// SPDX-License-Identifier: GPL-3.0-or-later
// "Exercices" played through the windows as a pupil does: by the keys, by the LEDs of each window,
// with the answer never given away, the module kept for the question, and the best scores kept.
#include "announcer.h"
#include "exercise_session.h"
#include "exercise_window.h"
#include "form_fixture.h"
#include "led_strip.h"
#include "led_window.h"
#include "spoken_bits.h"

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

Q_DECLARE_METATYPE(ExerciseKind)
Q_DECLARE_METATYPE(SeriesSort)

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
    void ledsSayTheQuestion_data();
    void ledsSayTheQuestion();
    void noVerdictLeftForScreenReader_data();
    void noVerdictLeftForScreenReader();
    void endOfSeriesSaidInFull_data();
    void endOfSeriesSaidInFull();
    void tabEntersEachGroupOnItsChoice_data();
    void tabEntersEachGroupOnItsChoice();
    void questionKeepsTheModule_data();
    void questionKeepsTheModule();
    void timedSeriesEndsAtSixtySeconds();
    void nextLevelOffered();
    void classFollowsOnTheLargeWindow();
    void bestScoreKept_data();
    void bestScoreKept();
    void finEndsASeries();
    void startingTakesTheModule_data();
    void startingTakesTheModule();
    void closedWindowTakesNoPress();
};

namespace {

// The option of value, the options listed in the order of all.
template <typename Value, std::size_t count>
QRadioButton* optionOf(const QList<QRadioButton*>& options, const std::array<Value, count>& all, Value value)
{
    return options.at(std::ranges::find(all, value) - all.begin());
}

QRadioButton* option(const ExerciseWindow* window, ExerciseKind kind)
{
    return optionOf(window->controls().kinds, allKinds, kind);
}

QRadioButton* option(const ExerciseWindow* window, Level level)
{
    return optionOf(window->controls().levels, allLevels, level);
}

QRadioButton* option(const ExerciseWindow* window, SeriesSort sort)
{
    return optionOf(window->controls().sorts, allSorts, sort);
}

using Choice = std::variant<ExerciseKind, Level, SeriesSort>;

// The exercises opened with their button, the series chosen by its options and drawn from seed.
ExerciseWindow* openExercises(FormFixture& f, const QList<Choice>& choices = {}, quint32 seed = 1)
{
    f.click(f.ui().exercices);
    ExerciseWindow* window = f.form.exercisesWindow();
    if (!window || !window->isVisible())
        qFatal("the exercises did not open");
    for (const Choice& choice : choices)
        std::visit([window](auto value) { option(window, value)->click(); }, choice);
    f.form.exerciseSession()->setNextSeed(seed);
    return window;
}

// What a screen reader was last told, wherever its focus was.
QString announced(const ExerciseWindow* window)
{
    return window->findChild<Announcer*>()->accessibleDescription();
}

void typeAnswer(const ExerciseWindow* window, const QString& answer)
{
    QLineEdit* box = window->controls().reponse;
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
    window->controls().commencer->click();
    const QString leds = QStringLiteral("Voyants : ") + spokenBits(f.port->bytes().last());
    QStringList names;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
            continue;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->metaObject()->className()));
        names.append(name);
    }
    QCOMPARE(names,
             (QStringList{"Lire le nombre", "Allumer le nombre", "Lire le caractère", "4 bits (0 à 15)",
                          "6 bits (0 à 63)", "8 bits (0 à 255)", "10 questions", "60 secondes", "Commencer", leds,
                          "Réponse", "Valider"}));
}

// A series that cannot be played to its end with the keyboard alone, or a right answer not counted.
void ExerciseWindowTest::seriesByTheKeys()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    press(Qt::Key_Return); // Enter starts the series chosen
    QCOMPARE(focused(), window->controls().reponse);
    QList<int> asked;
    for (int question = 0; question < questionsInSeries; ++question) {
        asked.append(f.port->bytes().last());
        // A screen reader hears each question's bits, also those of a byte already lit, and never its number.
        QVERIFY(announced(window).endsWith(QStringLiteral("Voyants : %1.").arg(spokenBits(asked.last()))));
        QTest::keyClicks(QApplication::focusWidget(), QString::number(asked.last()));
        press(Qt::Key_Return);
        QVERIFY(window->controls().verdict->text().startsWith(QStringLiteral("Juste : ")));
    }
    QCOMPARE(window->controls().score->text(), QStringLiteral("Score : 10 sur 10"));
    QCOMPARE(window->controls().question->text(),
             QStringLiteral("Série terminée : 10 sur 10. Nouveau meilleur score !"));
    QCOMPARE(window->controls().meilleurScore->text(), QStringLiteral("Meilleur score : 10 sur 10"));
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
    ExerciseWindow* exercises = openExercises(f, {ExerciseKind::LightNumber, Level::EightBits});
    f.click(f.ui().grandEcran);
    exercises->controls().commencer->click();
    QCOMPARE(f.module.lastByte(), 0); // the pupil lights the LEDs from dark
    for (int question = 0; question < questionsInSeries; ++question) {
        const int asked = f.form.exerciseSession()->current()->askedNumberText().toInt();
        QVERIFY(exercises->controls().question->text().contains(QStringLiteral(" %1,").arg(asked)));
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
            lightByClicks(f,
                          window == QLatin1String("main")        ? f.leds()
                              : window == QLatin1String("large") ? f.form.largeWindow()->leds()
                                                                 : exercises->leds(),
                          asked);
            exercises->controls().valider->click();
        }
        if (question + 1 < questionsInSeries) {
            QCOMPARE(f.port->bytes().last(), 0); // the next question starts dark
            // A screen reader hears the next number with the verdict, its focus still on the LEDs.
            QVERIFY(announced(exercises).endsWith(exercises->controls().question->text()));
        }
    }
    QCOMPARE(exercises->controls().score->text(), QStringLiteral("Score : 10 sur 10"));
}

// A text that is no answer counted as a wrong one, or ending the series.
void ExerciseWindowTest::noAnswerIsAnAnswer()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {ExerciseKind::ReadCharacter});
    // No character a pupil reads has a code under 16: the characters start at six bits.
    QVERIFY(!option(window, Level::FourBits)->isEnabled());
    QVERIFY(option(window, Level::SixBits)->isChecked());
    window->controls().commencer->click();
    const QList<int> before = f.port->bytes();
    for (const QString& typed : {QString(), QStringLiteral("ab"), QStringLiteral("  ")}) {
        typeAnswer(window, typed);
        QCOMPARE(window->controls().verdict->text(), QStringLiteral("Tapez un seul caractère."));
    }
    QCOMPARE(f.port->bytes(), before);
    QVERIFY(window->controls().score->text().startsWith(QStringLiteral("Score : 0 sur 0 ")));
    typeAnswer(window, QStringLiteral("€")); // never drawn at six bits
    QCOMPARE(window->controls().verdict->text().left(7), QStringLiteral("Faux : "));
    QVERIFY(window->controls().score->text().startsWith(QStringLiteral("Score : 0 sur 1 ")));
    // Opened again after a series was left, the window keeps nothing of it on show.
    window->close();
    f.click(f.ui().exercices);
    QVERIFY(window->controls().verdict->text().isEmpty());
    QCOMPARE(window->controls().score->text(), QStringLiteral("Score : aucune série pour l'instant"));
}

// The number of a question read out, spoken, named, described or titled anywhere a pupil or a screen reader looks.
void ExerciseWindowTest::answerNeverGivenAway_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<bool>("valueChosen");
    QTest::newRow("read, readout on") << ExerciseKind::ReadNumber << true;
    QTest::newRow("read, readout off then on") << ExerciseKind::ReadNumber << false;
    QTest::newRow("character, readout on") << ExerciseKind::ReadCharacter << true;
}

void ExerciseWindowTest::answerNeverGivenAway()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(bool, valueChosen);
    FormFixture f;
    auto* readout = f.ui().valeur;
    f.ui().afficherValeur->setChecked(valueChosen);
    f.click(f.ui().grandEcran);
    ExerciseWindow* window = openExercises(f, {kind, Level::EightBits});
    window->controls().commencer->click();
    f.ui().afficherValeur->setChecked(true); // the teacher asks for the value during the question
    const int asked = f.port->bytes().last();
    const QString number = QString::number(asked);
    QVERIFY(!readout->isVisible());
    // The number as a word of its own; the seed's first question is not 0, which the score line holds.
    const QRegularExpression givenAway(QStringLiteral("\\b%1\\b").arg(number));
    const QList<QWidget*> windows{&f.form, f.form.largeWindow(), window};
    for (QWidget* top : windows) {
        QVERIFY(!top->windowTitle().contains(number));
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            // As AT-SPI gives them, a hidden label's too: a label without a name of its own is named by its text.
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
            const QString said = reader->text(QAccessible::Name) + u'|' + reader->text(QAccessible::Description) + u'|'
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

// LEDs that Tab or Orca's Where Am I name without their bits, so that a question missed cannot be heard again.
void ExerciseWindowTest::ledsSayTheQuestion_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::newRow("read the number") << ExerciseKind::ReadNumber;
    QTest::newRow("read the character") << ExerciseKind::ReadCharacter;
}

void ExerciseWindowTest::ledsSayTheQuestion()
{
    QFETCH(ExerciseKind, kind);
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {kind, Level::EightBits});
    window->controls().commencer->click();
    const QString question = QStringLiteral("Voyants : ") + spokenBits(f.port->bytes().last());
    for (LedStrip* strip : {window->leds(), f.leds()})
        QCOMPARE(QAccessible::queryAccessibleInterface(strip)->text(QAccessible::Name), question);
}

// A verdict cleared from the screen that a screen reader still reads from the last series.
void ExerciseWindowTest::noVerdictLeftForScreenReader_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("started again") << false;
    QTest::newRow("window closed and opened again") << true;
}

void ExerciseWindowTest::noVerdictLeftForScreenReader()
{
    QFETCH(bool, reopened);
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    window->controls().commencer->click();
    typeAnswer(window, QString::number((f.port->bytes().last() + 1) % 16));
    QVERIFY(window->controls().verdict->text().startsWith(QStringLiteral("Faux : ")));
    if (reopened) {
        window->close();
        window = openExercises(f);
    } else {
        window->controls().commencer->click();
    }
    QCOMPARE(window->controls().verdict->text(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(window->controls().verdict)->text(QAccessible::Name), QString());
}

// The end of a series unheard: the result and the next level said at the same moment as the last verdict,
// which took their place.
void ExerciseWindowTest::endOfSeriesSaidInFull_data()
{
    QTest::addColumn<SeriesSort>("sort");
    QTest::addColumn<QString>("saidFirst");
    QTest::newRow("ended by the last answer") << SeriesSort::TenQuestions << "Juste : ";
    QTest::newRow("ended by the time") << SeriesSort::SixtySeconds << "Série terminée : ";
}

void ExerciseWindowTest::endOfSeriesSaidInFull()
{
    QFETCH(SeriesSort, sort);
    QFETCH(QString, saidFirst);
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {sort});
    window->controls().commencer->click();
    // Every answer right, so that the next level is earned; or the time runs out before the tenth.
    for (int question = 0; question < questionsInSeries && f.form.exerciseSession()->isUnderWay(); ++question) {
        if (sort == SeriesSort::SixtySeconds && question == questionsInSeries - 1) {
            f.clock.advance(seriesDuration);
            f.form.exerciseSession()->timePassed();
        } else {
            typeAnswer(window, QString::number(f.port->bytes().last()));
        }
    }
    QVERIFY(!f.form.exerciseSession()->isUnderWay());
    const QString said = announced(window);
    QVERIFY2(said.startsWith(saidFirst), qPrintable(said));
    QVERIFY2(said.contains(window->controls().question->text() + QStringLiteral(" Passer au niveau 6 bits (0 à 63).")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Nouveau meilleur score")), qPrintable(said));
}

// Tab that skips a group of options, or enters it on an option that is not the chosen one, after the exercise
// was changed by the arrow keys and the level with it.
void ExerciseWindowTest::tabEntersEachGroupOnItsChoice_data()
{
    QTest::addColumn<QList<int>>("exerciseKeys");
    QTest::newRow("as opened") << QList<int>{};
    QTest::newRow("exercise changed by the arrows") << QList<int>{Qt::Key_Down, Qt::Key_Down};
    QTest::newRow("exercise changed there and back") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up};
}

void ExerciseWindowTest::tabEntersEachGroupOnItsChoice()
{
    QFETCH(QList<int>, exerciseKeys);
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const ExerciseControls& ui = window->controls();
    const auto chosen = [](const QList<QRadioButton*>& options) {
        return *std::ranges::find_if(options, &QRadioButton::isChecked);
    };
    // The pupil first goes through the groups with Tab, then back to the exercise.
    ui.kinds.front()->setFocus(Qt::TabFocusReason);
    pressTab(2);
    chosen(ui.kinds)->setFocus(Qt::BacktabFocusReason);
    for (const int key : exerciseKeys)
        press(key);
    QCOMPARE(focused(), chosen(ui.kinds));
    pressTab(1);
    QCOMPARE(focused(), chosen(ui.levels));
    pressTab(1);
    QCOMPARE(focused(), chosen(ui.sorts));
    press(Qt::Key_Return); // the series starts at the options shown as chosen
    QCOMPARE(f.form.exerciseSession()->current()->setup().level, allLevels[ui.levels.indexOf(chosen(ui.levels))]);
}

// An activity of the main window writing over the question, or the pupil's own LED switch refused when
// it is the way to answer.
void ExerciseWindowTest::questionKeepsTheModule_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<FormControls>("clicks");
    QTest::addColumn<bool>("writes");
    QTest::newRow("link test") << ExerciseKind::ReadNumber << FormControls{&Form1Controls::Test} << false;
    QTest::newRow("number sent") << ExerciseKind::ReadNumber
                                 << FormControls{&Form1Controls::Command1, &Form1Controls::Command6} << false;
    QTest::newRow("number edited") << ExerciseKind::ReadNumber
                                   << FormControls{&Form1Controls::Command1, &Form1Controls::Text1} << false;
    QTest::newRow("game left") << ExerciseKind::ReadNumber
                               << FormControls{&Form1Controls::Command5, &Form1Controls::arreter} << false;
    QTest::newRow("count") << ExerciseKind::ReadNumber
                           << FormControls{&Form1Controls::Command2, &Form1Controls::Command7} << false;
    QTest::newRow("chaser") << ExerciseKind::LightNumber
                            << FormControls{&Form1Controls::Command3, &Form1Controls::Command9} << false;
    QTest::newRow("game's letter") << ExerciseKind::ReadNumber
                                   << FormControls{&Form1Controls::Command5, &Form1Controls::Command11,
                                                   &Form1Controls::Command12}
                                   << false;
    QTest::newRow("LED, reading") << ExerciseKind::ReadNumber << FormControls{&Form1Controls::voyants} << false;
    QTest::newRow("LED, lighting") << ExerciseKind::LightNumber << FormControls{&Form1Controls::voyants} << true;
}

void ExerciseWindowTest::questionKeepsTheModule()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(FormControls, clicks);
    QFETCH(bool, writes);
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {kind});
    window->controls().commencer->click();
    const qsizetype written = f.port->bytes().size();
    for (QWidget* control : f.widgets(clicks)) {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(QStringLiteral("12")); // an edit darkens the LEDs, out of a series
        else
            f.click(control);
    }
    QCOMPARE(f.port->bytes().size(), written + (writes ? 1 : 0));
    QVERIFY(f.ui().etat->text().contains(QStringLiteral("Exercices en cours")));
    // Once the series is left, the activities write again.
    window->close();
    QVERIFY(!f.ui().etat->text().contains(QStringLiteral("Exercices en cours")));
    f.click(f.ui().Test);
    QCOMPARE(f.port->bytes().mid(f.port->bytes().size() - 2), (QList<int>{255, 0}));
}

// A timed series that never ends, or one that ends before its sixty seconds.
void ExerciseWindowTest::timedSeriesEndsAtSixtySeconds()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f, {SeriesSort::SixtySeconds});
    window->controls().commencer->click();
    typeAnswer(window, QString::number(f.port->bytes().last()));
    f.clock.advance(59s);
    f.form.exerciseSession()->timePassed();
    QCOMPARE(window->controls().score->text(), QStringLiteral("Score : 1 sur 1 · De suite : 1 · Temps restant : 1 s"));
    f.clock.advance(1s);
    typeAnswer(window, QString::number(f.port->bytes().last())); // too late to count
    QCOMPARE(window->controls().score->text(), QStringLiteral("Score : 1 sur 1"));
    QVERIFY(!f.form.exerciseSession()->isUnderWay());
    QVERIFY(!window->controls().reponse->isEnabled());
}

// Five right answers in a row that offer nothing, or an offer that does not start the next level.
void ExerciseWindowTest::nextLevelOffered()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    window->controls().commencer->click();
    for (int question = 0; question < questionsInSeries; ++question)
        typeAnswer(window, QString::number(question < 5 ? f.port->bytes().last() : 99));
    auto* offer = window->controls().niveauSuivant;
    QVERIFY(offer->isVisible());
    QCOMPARE(offer->text(), QStringLiteral("Passer au niveau 6 bits (0 à 63)"));
    offer->click();
    QVERIFY(option(window, Level::SixBits)->isChecked());
    QVERIFY(f.form.exerciseSession()->isUnderWay());
    QVERIFY(!offer->isVisible());
}

// A class that cannot follow the series on the projector: no score, or no number to light.
void ExerciseWindowTest::classFollowsOnTheLargeWindow()
{
    FormFixture f;
    f.click(f.ui().grandEcran);
    QLabel* caption = f.form.largeWindow()->caption();
    ExerciseWindow* window = openExercises(f, {ExerciseKind::LightNumber});
    window->controls().commencer->click();
    const QString asked = f.form.exerciseSession()->current()->askedNumberText();
    QCOMPARE(caption->accessibleName(),
             QStringLiteral("Allumer : %1\nScore : 0 sur 0\nDe suite : 0\nTemps : 0 s").arg(asked));
    window->controls().valider->click();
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
        // A file of /proc reads, but nobody, root included, may write it or create a file beside it; a mode
        // of 0400 would not stop root, who runs the checks.
        settings = QStringLiteral("/proc/version");
        QVERIFY(QFileInfo(settings).isReadable());
    }
    {
        FormFixture f(settings);
        ExerciseWindow* window = openExercises(f);
        QCOMPARE(window->controls().meilleurScore->text(), QStringLiteral("Meilleur score : aucun pour l'instant"));
        for (int series = 0; series < 2; ++series) {
            window->controls().commencer->click();
            for (int question = 0; question < questionsInSeries; ++question)
                typeAnswer(window, QString::number(question < 7 + series ? f.port->bytes().last() : 99));
        }
        QCOMPARE(window->controls().meilleurScore->text(), QStringLiteral("Meilleur score : 8 sur 10"));
        QCOMPARE(f.ui().etat->text().count(QStringLiteral("Meilleur score gardé pour cette fois seulement")),
                 kept ? 0 : 1);
    }
    FormFixture next(settings);
    ExerciseWindow* window = openExercises(next);
    QCOMPARE(window->controls().meilleurScore->text(),
             kept ? QStringLiteral("Meilleur score : 8 sur 10")
                  : QStringLiteral("Meilleur score : aucun pour l'instant"));
}

// "FIN" kept waiting by a series, or a series still writing once the program is asked to end.
void ExerciseWindowTest::finEndsASeries()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    window->controls().commencer->click();
    f.click(f.ui().Fin);
    QCOMPARE(f.endRequests, 1);
}

// A count going on over the first question, or a game left half-played under it.
void ExerciseWindowTest::startingTakesTheModule_data()
{
    QTest::addColumn<FormControls>("clicks");
    QTest::newRow("count playing") << FormControls{&Form1Controls::Command2, &Form1Controls::Command7};
    QTest::newRow("game's letter playing")
        << FormControls{&Form1Controls::Command5, &Form1Controls::Command11, &Form1Controls::Command12};
}

void ExerciseWindowTest::startingTakesTheModule()
{
    QFETCH(FormControls, clicks);
    FormFixture f;
    f.clock.holdsPassAtOnce = false;
    f.clickInTurn(clicks);
    QVERIFY(f.module.player().isPlaying());
    ExerciseWindow* window = openExercises(f);
    window->controls().commencer->click();
    const QList<int> atTheQuestion = f.port->bytes();
    f.clock.passAllHolds();
    QCOMPARE(f.port->bytes(), atTheQuestion);
    QVERIFY(!f.module.player().isPlaying());
    for (QWidget* mode : f.widgets(modeButtons))
        QVERIFY2(mode->isVisible(), qPrintable(mode->objectName()));
}

// A screen reader's press on a control of the closed exercises' window starting a series that nobody
// sees, and shutting the main window's activities until the exercises are opened again.
void ExerciseWindowTest::closedWindowTakesNoPress()
{
    FormFixture f;
    ExerciseWindow* window = openExercises(f);
    window->close();
    for (QWidget* control : {static_cast<QWidget*>(window->controls().commencer),
                             static_cast<QWidget*>(window->controls().valider), static_cast<QWidget*>(window->leds())})
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    // A button pressed this way clicks itself a moment later, as if pushed in and let go.
    QTest::qWait(250);
    QVERIFY(f.port->writes.isEmpty());
    QVERIFY(!f.form.exerciseSession()->isUnderWay());
    f.click(f.ui().Command2);
    f.ui().Text2->setText(QStringLiteral("3"));
    f.click(f.ui().Command7);
    QCOMPARE(f.port->bytes(), (QList<int>{1, 2, 3}));
}

QTEST_MAIN(ExerciseWindowTest)
#include "test_exercise_window.moc"
