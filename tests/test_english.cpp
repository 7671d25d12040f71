// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English: no French text left on any control, the English words of the game and their codes.
#include "code_page.h"
#include "exercise_session.h"
#include "exercise_window.h"
#include "form_fixture.h"
#include "language.h"
#include "layout_table.h"
#include "led_window.h"
#include "word_game.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

class EnglishTest : public QObject {
    Q_OBJECT
private slots:
    void noFrenchLeft_data();
    void noFrenchLeft();
    void pausesReadAsChosen_data();
    void pausesReadAsChosen();
    void noFrenchInExercises_data();
    void noFrenchInExercises();
    void settingsNoteInEnglish_data();
    void settingsNoteInEnglish();
    void valueReadInEnglish_data();
    void valueReadInEnglish();
    void resultSaidInEnglish_data();
    void resultSaidInEnglish();
    void wordsAreEnglish();
    void lettersShowTheirCodes_data();
    void lettersShowTheirCodes();
};

namespace {

// The texts the window shows in French, as its table gives them, with at least one word in them.
QSet<QString> frenchTexts()
{
    QSet<QString> texts{WordGame::rules()};
    static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
    for (const ControlRow& row : layoutTable()) {
        for (const char* text : {row.text, row.purpose}) {
            if (text && QString::fromUtf8(text).contains(word))
                texts.insert(QString::fromUtf8(text));
        }
    }
    return texts;
}

// What a pupil reads on a control, or hears of it.
QStringList textsOf(QWidget* control)
{
    QStringList texts{control->accessibleName()};
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        texts.append(button->text());
    else if (auto* label = qobject_cast<QLabel*>(control))
        texts.append(label->text());
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        texts.append(box->toPlainText());
    return texts;
}

// What a pupil reads in window or hears of it: its title, each control's caption and tip, and what a screen
// reader is told of each, the LEDs one by one included.
QStringList textsIn(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : std::as_const(widgets)) {
        texts << textsOf(widget) << widget->toolTip();
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
        for (int child = -1; heard && child < heard->childCount(); ++child) {
            const QAccessibleInterface* part = child < 0 ? heard : heard->child(child);
            texts << part->text(QAccessible::Name) << part->text(QAccessible::Description);
        }
    }
    return texts;
}

// Words of the exercises' French texts that no English text of the program holds, and the space that French
// puts before a colon or a question mark.
const QRegularExpression frenchWords(
    QStringLiteral("\\b(Voyants|Juste|Faux|Série|Réponse|Valider|Commencer|Quel|allumé|éteint|Meilleur|Temps|"
                   "Exercices?|Niveau|Lire|Allumer|nombre|caractère|sur|secondes|terminée|Passer|aucune?|Tapez|"
                   "était|suite|Cliquer)\\b|[ \u00a0\u202f][:;!?]"),
    QRegularExpression::UseUnicodePropertiesOption);

const FormControls letterButtons{&Form1Controls::Command12, &Form1Controls::Command13, &Form1Controls::Command14,
                                 &Form1Controls::Command15};

// Enters the game, makes word the drawn one and asks for its four letters.
void playLetters(FormFixture& f, const QString& word)
{
    f.click(f.ui().Command5);
    f.nextWord(word);
    f.click(f.ui().Command11);
    f.clickInTurn(letterButtons);
}

} // namespace

// A caption or a screen reader's name left in French in the English window, in any of its panels.
void EnglishTest::noFrenchLeft_data()
{
    QTest::addColumn<FormControls>("clicks");
    QTest::newRow("start") << FormControls{};
    QTest::newRow("numeration") << FormControls{&Form1Controls::Command1};
    QTest::newRow("counting") << FormControls{&Form1Controls::Command2};
    QTest::newRow("chaser") << FormControls{&Form1Controls::Command3};
    QTest::newRow("codes") << FormControls{&Form1Controls::Command4};
    QTest::newRow("game's rules") << FormControls{&Form1Controls::Command5, &Form1Controls::Command10};
    QTest::newRow("game's answer") << FormControls{&Form1Controls::Command5, &Form1Controls::Command11} + letterButtons;
}

void EnglishTest::noFrenchLeft()
{
    QFETCH(FormControls, clicks);
    const QSet<QString> french = frenchTexts();
    const Texts english(Language::English);
    FormFixture f;
    f.clickInTurn(clicks);
    for (QWidget* control : f.shownControls()) {
        for (const QString& text : textsOf(control))
            QVERIFY2(!french.contains(text), qPrintable(control->objectName() + ": " + text));
    }
}

Q_DECLARE_METATYPE(ExerciseKind)
Q_DECLARE_METATYPE(SeriesSort)

// A French text left in the exercises' window or in the large window, on a control or for a screen reader: before
// a series, on a question of each kind, after a wrong answer and at the end with the next level offered.
void EnglishTest::noFrenchInExercises_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<SeriesSort>("sort");
    QTest::addColumn<int>("answers"); // none before a series starts: -1
    QTest::addColumn<bool>("right");
    const SeriesSort ten = SeriesSort::TenQuestions;
    const ExerciseKind read = ExerciseKind::ReadNumber, light = ExerciseKind::LightNumber,
                       character = ExerciseKind::ReadCharacter;
    QTest::newRow("before a series") << read << ten << -1 << false;
    QTest::newRow("number to read") << read << ten << 0 << false;
    QTest::newRow("number read wrong") << read << ten << 1 << false;
    QTest::newRow("numbers read, next level") << read << ten << questionsInSeries << true;
    QTest::newRow("number to light") << light << ten << 0 << false;
    QTest::newRow("number lit wrong") << light << ten << 1 << false;
    QTest::newRow("numbers lit, end") << light << ten << questionsInSeries << false;
    QTest::newRow("character to read") << character << ten << 0 << false;
    QTest::newRow("character read wrong") << character << ten << 1 << false;
    QTest::newRow("characters read, next level") << character << ten << questionsInSeries << true;
    QTest::newRow("sixty seconds") << read << SeriesSort::SixtySeconds << 1 << true;
}

void EnglishTest::noFrenchInExercises()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(SeriesSort, sort);
    QFETCH(int, answers);
    QFETCH(bool, right);
    const Texts english(Language::English);
    FormFixture f;
    f.clickInTurn({f.ui().grandEcran, f.ui().exercices});
    ExerciseWindow* window = f.form.exercisesWindow();
    const ExerciseControls& ui = window->controls();
    ui.kinds.at(std::ranges::find(allKinds, kind) - allKinds.begin())->click();
    ui.sorts.at(std::ranges::find(allSorts, sort) - allSorts.begin())->click();
    if (answers >= 0)
        f.click(ui.commencer);
    for (int answer = 0; answer < answers; ++answer) {
        const int asked = f.port->bytes().last(); // the question a number or a character shows
        ui.reponse->setText(kind == ExerciseKind::ReadCharacter
                                ? (right ? fromCodePage1252(asked) : QStringLiteral("~"))
                                : QString::number(right ? asked : 99));
        f.click(ui.valider);
    }
    for (QWidget* shown : QList<QWidget*>{window, f.form.largeWindow()}) {
        for (const QString& text : textsIn(shown))
            QVERIFY2(!frenchWords.match(text).hasMatch(), qPrintable(shown->objectName() + ": " + text));
    }
}

// The status line's note on a settings file that cannot be read or written left in French in the English window.
void EnglishTest::settingsNoteInEnglish_data()
{
    QTest::addColumn<bool>("folder");  // a folder in the file's place, or else a file over 1 MiB
    QTest::addColumn<QString>("said"); // %1: the settings file
    QTest::newRow("file too large") << false << "Default settings: %1 is over 1 MiB; it is neither read nor changed.";
    QTest::newRow("choice not kept") << true << "Choice kept for this time only: %1 is not a regular file.";
}

void EnglishTest::settingsNoteInEnglish()
{
    QFETCH(bool, folder);
    QFETCH(QString, said);
    const Texts english(Language::English);
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("voyantix.conf"));
    if (folder) {
        QVERIFY(QDir().mkdir(settings));
    } else {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(2 * 1024 * 1024));
    }
    FormFixture f(settings);
    f.click(f.ui().afficherValeur);
    QVERIFY2(f.ui().etat->text().contains(said.arg(settings)), qPrintable(f.ui().etat->text()));
}

// The value under the LEDs read with the French quotes or a French character name in the English window.
void EnglishTest::valueReadInEnglish_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << 65 << "65 “A”";
    QTest::newRow("space") << 32 << "32 “space”";
    QTest::newRow("no character") << 7 << "7";
}

void EnglishTest::valueReadInEnglish()
{
    QFETCH(int, value);
    QFETCH(QString, shown);
    const Texts english(Language::English);
    FormFixture f;
    f.click(f.ui().afficherValeur);
    f.module.writeByte(std::uint8_t(value));
    QCOMPARE(f.ui().valeur->text(), shown);
}

// An English pause caption that reads another pause than the one it chooses, or keeps the French decimal comma.
void EnglishTest::pausesReadAsChosen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("count"); // the times in ms of 1, 2 and 3, counting to 3
    QTest::newRow("1 s") << 0 << "1 s" << QList<int>{0, 1000, 2000};
    QTest::newRow("0.5 s") << 1 << "0.5 s" << QList<int>{0, 500, 1000};
    QTest::newRow("0.1 s") << 2 << "0.1 s" << QList<int>{0, 100, 200};
}

void EnglishTest::pausesReadAsChosen()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QList<int>, count);
    const Texts english(Language::English);
    FormFixture f;
    f.click(f.ui().Command2);
    QCOMPARE(f.ui().Option1[index]->text(), caption);
    f.click(f.ui().Option1[index]);
    f.ui().Text2->setText(QStringLiteral("3"));
    f.click(f.ui().Command7);
    QList<int> times;
    for (const auto& [time, value] : f.port->writes)
        times.append(int(time));
    QCOMPARE(times, count);
}

// The game's verdict still in French in the English window.
void EnglishTest::resultSaidInEnglish_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("said");
    QTest::newRow("right") << "bird"
                           << "Well done!";
    QTest::newRow("wrong") << "fish"
                           << "Sorry!";
}

void EnglishTest::resultSaidInEnglish()
{
    QFETCH(QString, answer);
    QFETCH(QString, said);
    const Texts english(Language::English);
    FormFixture f;
    playLetters(f, QStringLiteral("BIRD"));
    f.ui().Text5->setText(answer);
    QString title, text;
    QVERIFY(answerMessageBox([&] { f.click(f.ui().Command16); },
                             [&](QMessageBox& box) {
                                 title = box.windowTitle();
                                 text = box.text();
                                 box.accept();
                             }));
    QCOMPARE(title, QStringLiteral("Result"));
    QCOMPARE(text, said);
}

// An English word the pupil cannot spell with the codes of A to Z, one of another length, a word twice, or the
// French list shown in the English window.
void EnglishTest::wordsAreEnglish()
{
    WordGame french;
    french.startUp(0);
    const Texts english(Language::English);
    WordGame game;
    game.startUp(0);
    QCOMPARE(game.mots().size(), 30);
    QCOMPARE(QSet<QString>(game.mots().begin(), game.mots().end()).size(), 30);
    static const QRegularExpression fourLetters(QStringLiteral("^[A-Z]{4}$"));
    for (const QString& word : game.mots())
        QVERIFY2(fourLetters.match(word).hasMatch(), qPrintable(word));
    QVERIFY(game.mots() != french.mots());
}

// A letter of an English word shown with another code than its own, from 65 for A to 90 for Z.
void EnglishTest::lettersShowTheirCodes_data()
{
    QTest::addColumn<QString>("word");
    const Texts english(Language::English);
    WordGame game;
    game.startUp(0);
    for (const QString& word : game.mots())
        QTest::newRow(qPrintable(word)) << word;
}

void EnglishTest::lettersShowTheirCodes()
{
    QFETCH(QString, word);
    const Texts english(Language::English);
    FormFixture f;
    playLetters(f, word);
    QList<int> codes;
    for (const QChar letter : word)
        codes << 65 + (letter.unicode() - u'A') << 0; // the LEDs go dark after each letter
    QCOMPARE(f.port->bytes(), codes);
}

QTEST_MAIN(EnglishTest)
#include "test_english.moc"
