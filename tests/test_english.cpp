// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English: no French text left on any control, the English words of the game and their codes.
#include "form_fixture.h"
#include "language.h"
#include "layout_table.h"
#include "word_game.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class EnglishTest : public QObject {
    Q_OBJECT
private slots:
    void noFrenchLeft_data();
    void noFrenchLeft();
    void pausesReadAsChosen_data();
    void pausesReadAsChosen();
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
