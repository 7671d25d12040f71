// SPDX-License-Identifier: GPL-3.0-or-later
// The game: a four-letter word drawn at random, its codes on the LEDs, and the pupil's answer.
#include "form_fixture.h"
#include "led_strip.h"
#include "word_game.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <optional>

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void letters_data();
    void letters();
    void letterHoldDropsInput();
    void result_data();
    void result();
    void resultAfterANewDraw();
    void wordFor_data();
    void wordFor();
    void drawsReachEveryWordAlike();
    void seedsGiveTheirOwnSeries();
    void everyRunDrawsItsOwnSeries();
};

namespace {

const QStringList thirtyWords{
    "INCA", "RHUM", "RIEN", "CHEF", "BOIS", "DENT", "IDEE", "MALT", "MODE", "STAR",
    "RAID", "MIEL", "LUNE", "TETE", "RAIL", "EMIR", "TSAR", "ONDE", "MAGE", "STOP",
    "BETE", "BASE", "PIED", "TOIT", "ECHO", "PLAN", "MINE", "IMAM", "RIVE", "SCIE",
};
const FormControls letterButtons{&Form1Controls::Command12, &Form1Controls::Command13, &Form1Controls::Command14,
                                 &Form1Controls::Command15};
const FormControls gameButtons{&Form1Controls::Command10, &Form1Controls::Command11};
const FormControls answerControls{&Form1Controls::Label8, &Form1Controls::Text5, &Form1Controls::Command16};

// Enters the game, makes word the drawn one and asks for its four letters.
void playLetters(FormFixture& f, const QString& word)
{
    f.click(f.ui().Command5);
    f.nextWord(word);
    f.click(f.ui().Command11);
    f.clickInTurn(letterButtons);
}

struct ResultBox {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString answerShown; // Text5 while the box is open
};

// Clicks "Résultat" and closes the box it opens with OK, noting what the box showed.
std::optional<ResultBox> clickResult(FormFixture& f)
{
    std::optional<ResultBox> shown;
    answerMessageBox([&] { f.click(f.ui().Command16); },
                     [&](QMessageBox& box) {
                         shown = ResultBox{box.windowTitle(),    box.text(), box.standardButtons(),
                                           box.buttons().size(), box.icon(), f.ui().Text5->text()};
                         if (QAbstractButton* ok = box.button(QMessageBox::Ok))
                             QTest::mouseClick(ok, Qt::LeftButton);
                         else
                             box.reject();
                     });
    return shown;
}

QStringList draws(WordGame& game, int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i) {
        game.draw();
        words.append(game.solution());
    }
    return words;
}

} // namespace

// A game control shown too early, left behind, or a step of the game that leads elsewhere.
// clang-format off
void GameTest::states_data()
{
    QTest::addColumn<FormControls>("clicks");
    QTest::addColumn<FormControls>("shown");
    const FormControls game = alwaysShown + gameButtons;
    const FormControls letter1{&Form1Controls::Command5, &Form1Controls::Command11, &Form1Controls::Command12};
    QTest::newRow("waiting") << FormControls{&Form1Controls::Command5} << game;
    QTest::newRow("rules") << FormControls{&Form1Controls::Command5, &Form1Controls::Command10} << game + FormControls{&Form1Controls::Text4};
    QTest::newRow("letter 1") << FormControls{&Form1Controls::Command5, &Form1Controls::Command11} << game + FormControls{&Form1Controls::Command12};
    QTest::newRow("letter 2") << letter1 << game + FormControls{&Form1Controls::Command13};
    QTest::newRow("letter 3") << letter1 + FormControls{&Form1Controls::Command13} << game + FormControls{&Form1Controls::Command14};
    QTest::newRow("letter 4") << letter1 + FormControls{&Form1Controls::Command13, &Form1Controls::Command14} << game + FormControls{&Form1Controls::Command15};
    QTest::newRow("answer") << letter1 + FormControls{&Form1Controls::Command13, &Form1Controls::Command14, &Form1Controls::Command15} << game + answerControls;
    QTest::newRow("rules during the letters") << letter1 + FormControls{&Form1Controls::Command10}
                                              << game + FormControls{&Form1Controls::Command13, &Form1Controls::Text4};
    QTest::newRow("Départ mid-game") << letter1 + FormControls{&Form1Controls::Command13, &Form1Controls::Command11}
                                     << game + FormControls{&Form1Controls::Command12};
    QTest::newRow("Départ after the fourth letter")
        << letter1 + FormControls{&Form1Controls::Command13, &Form1Controls::Command14, &Form1Controls::Command15, &Form1Controls::Command11}
        << game + FormControls{&Form1Controls::Command12} + answerControls;
    QTest::newRow("letter after Départ again")
        << letter1 + FormControls{&Form1Controls::Command13, &Form1Controls::Command14, &Form1Controls::Command15, &Form1Controls::Command11, &Form1Controls::Command12}
        << game + FormControls{&Form1Controls::Command13} + answerControls;
}
// clang-format on

void GameTest::states()
{
    QFETCH(FormControls, clicks);
    QFETCH(FormControls, shown);
    FormFixture f;
    f.clickInTurn(clicks);
    COMPARE_CONTROLS(sorted(f.panelControls()), sorted(f.widgets(shown)));
}

// A letter's code that is wrong, shown too briefly, or left on the LEDs between letters.
void GameTest::letters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("INCA") << "INCA" << QList<int>{73, 78, 67, 65};
    QTest::newRow("SCIE") << "SCIE" << QList<int>{83, 67, 73, 69};
}

void GameTest::letters()
{
    QFETCH(QString, word);
    QFETCH(QList<int>, codes);
    FormFixture f;
    auto* leds = f.leds();
    QList<int> litDuringHolds;
    f.clock.duringHold = [&] { litDuringHolds.append(leds->value()); };
    playLetters(f, word);
    Writes expected;
    for (int n = 0; n < 4; ++n)
        expected << QPair<qint64, int>{n * 4000, codes[n]} << QPair<qint64, int>{(n + 1) * 4000, 0};
    QCOMPARE(f.port->writes, expected);
    QCOMPARE(litDuringHolds, codes);
    QCOMPARE(leds->value(), 0);
}

// A click during a letter's hold that draws, shows the rules or asks for a letter afterwards, or a "FIN" that waits.
void GameTest::letterHoldDropsInput()
{
    FormFixture f;
    f.click(f.ui().Command5);
    f.nextWord("INCA");
    f.click(f.ui().Command11);
    f.clock.duringHold = [&] {
        f.clickInTurn({f.ui().Command11, f.ui().Command10, f.ui().Command12, f.ui().Test, f.ui().Fin});
    };
    f.click(f.ui().Command12);
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.port->writes, (Writes{{0, 73}, {4000, 0}}));
    QCOMPARE(f.form.game().solution(), QStringLiteral("INCA"));
    COMPARE_CONTROLS(sorted(f.panelControls()),
                     sorted(f.widgets(alwaysShown + gameButtons + FormControls{&Form1Controls::Command13})));
}

// A wrong verdict, an answer of the wrong length judged, the box not as designed, or a game that does not end.
// clang-format off
void GameTest::result_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: no box, the game goes on
    QTest::addColumn<QString>("answerShown");
    QTest::newRow("inca") << "INCA" << "inca" << "Bravo !" << "INCA";
    QTest::newRow("INCA") << "INCA" << "INCA" << "Bravo !" << "INCA";
    QTest::newRow("another word") << "INCA" << "rhum" << QStringLiteral("Désolé !") << "RHUM";
    QTest::newRow("four blanks") << "INCA" << "    " << QStringLiteral("Désolé !") << "    ";
    QTest::newRow("accented") << "IDEE" << QStringLiteral("idée") << QStringLiteral("Désolé !") << QStringLiteral("IDÉE");
    QTest::newRow("combining accent is one letter")
        << "IDEE" << QStringLiteral("ide\u0301e") << QStringLiteral("Désolé !") << QStringLiteral("IDE\u0301E");
    QTest::newRow("INC") << "INCA" << "INC" << "" << "INC";
    QTest::newRow("incas") << "INCA" << "incas" << "" << "incas";
    QTest::newRow("empty") << "INCA" << "" << "" << "";
}
// clang-format on

void GameTest::result()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, answerShown);
    FormFixture f;
    playLetters(f, word);
    auto* text5 = f.ui().Text5;
    text5->setText(typed);
    f.port->writes.clear();
    const std::optional<ResultBox> box = clickResult(f);
    QVERIFY(f.port->writes.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(!box);
        QCOMPARE(text5->text(), answerShown);
        COMPARE_CONTROLS(sorted(f.panelControls()), sorted(f.widgets(alwaysShown + gameButtons + answerControls)));
        return;
    }
    QVERIFY(box);
    QCOMPARE(box->title, QStringLiteral("Résultat"));
    QCOMPARE(box->text, message);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttonCount, 1);
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->answerShown, answerShown);
    QCOMPARE(text5->text(), QString());
    COMPARE_CONTROLS(sorted(f.panelControls()), sorted(f.widgets(alwaysShown + modeButtons)));
}

// "Résultat" judging the word of the game before "Départ" was pressed again.
void GameTest::resultAfterANewDraw()
{
    FormFixture f;
    playLetters(f, "INCA");
    f.nextWord("RHUM");
    f.click(f.ui().Command11);
    f.ui().Text5->setText("rhum");
    const std::optional<ResultBox> box = clickResult(f);
    QVERIFY(box);
    QCOMPARE(box->text, QStringLiteral("Bravo !"));
}

// A draw outside the thirty words, or one of them out of reach at either end.
void GameTest::wordFor_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("word");
    QTest::newRow("0") << 0.0 << "INCA";
    QTest::newRow("just below 1/30") << std::nextafter(1.0 / 30, 0.0) << "INCA";
    QTest::newRow("0,05") << 0.05 << "RHUM";
    QTest::newRow("0,5") << 0.5 << "EMIR";
    QTest::newRow("0,999999…") << std::nextafter(1.0, 0.0) << "SCIE";
}

void GameTest::wordFor()
{
    QFETCH(double, r);
    QFETCH(QString, word);
    ModuleFixture m;
    WordGame game;
    game.startUp(1);
    QCOMPARE(game.mots(), thirtyWords);
    QCOMPARE(game.wordFor(r), word);
}

// A word that is never drawn, drawn from outside the list, or drawn far more often than the others.
void GameTest::drawsReachEveryWordAlike()
{
    ModuleFixture m;
    WordGame game;
    game.startUp(20240917);
    QHash<QString, int> times;
    for (const QString& word : draws(game, 3000))
        ++times[word];
    QCOMPARE(sorted(times.keys()), sorted(thirtyWords));
    for (const int count : std::as_const(times))
        QVERIFY2(count > 60 && count < 140, qPrintable(QString::number(count))); // about 100 each
}

// Two seeds, even differing only in their high half, that draw the same series.
void GameTest::seedsGiveTheirOwnSeries()
{
    ModuleFixture m;
    WordGame first;
    WordGame second;
    WordGame third;
    first.startUp(1);
    second.startUp(2);
    third.startUp(1 + (quint64(1) << 32));
    const QStringList series = draws(first, 20);
    QVERIFY(series != draws(second, 20));
    QVERIFY(series != draws(third, 20));
}

// A program that draws the same words at every run, or draws before its word table is filled.
void GameTest::everyRunDrawsItsOwnSeries()
{
    const auto play = [] {
        FormFixture f;
        f.click(f.ui().Command5);
        QStringList words;
        for (int i = 0; i < 1000; ++i) {
            f.click(f.ui().Command11);
            words.append(f.form.game().solution());
        }
        return words;
    };
    const QStringList firstRun = play();
    const QStringList secondRun = play();
    QCOMPARE(sorted(QSet<QString>(firstRun.begin(), firstRun.end()).values()), sorted(thirtyWords));
    QVERIFY(firstRun != secondRun);
}

QTEST_MAIN(GameTest)
#include "test_game.moc"
