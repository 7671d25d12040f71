// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers on the LEDs: the numeration's typed number, the count from 1 to N and the chaser.
#include "form_fixture.h"
#include "led_strip.h"
#include "numeration.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using Writes = QList<QPair<qint64, int>>;

// These are the numeration checks again, with controls looked up by object name, plus the count
// and chaser sequences. Both are timed by a virtual clock whose duringHold callback runs inside
// each hold.
class NumerationCountingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void send_data();
    void send();
    void decimalPoint_data();
    void decimalPoint();
    void hugeTextIsReadWhole();
    void editingDarkens();
    void count_data();
    void count();
    void chaser_data();
    void chaser();
    void inputDuringSequence_data();
    void inputDuringSequence();
    void keyboardCountsAgain();
};

namespace {

// The send rows read the comma as the decimal separator, so this locale is the default at start
// and after every row.
const QLocale french(QLocale::French, QLocale::France);

// Gives the virtual clock's now() in whole milliseconds. duration_cast truncates, so 1500.9 ms
// reads as 1500.
qint64 elapsedMs(const VirtualClock& clock)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now()).count();
}

// Picks the hold among the radio buttons all named "Option1", in findChildren order. The count
// rows show index 0 holding 1000 ms, 1 holding 500 ms and 2 holding 100 ms.
void chooseOption(FormFixture& f, int index)
{
    f.form.findChildren<QRadioButton*>("Option1").at(index)->click();
}

// A count from 1 to last as the LEDs show it: one number a hold apart.
Writes countWrites(int last, int holdMs)
{
    // Each number comes one hold after the previous one and stays lit. countWrites(3, 1000) gives
    // {0,1}, {1000,2}, {2000,3}, with no dark byte after.
    Writes writes;
    for (int i = 1; i <= last; ++i)
        writes.append({(i - 1) * holdMs, i});
    return writes;
}

// The chaser as the LEDs show it: 40 single-LED bytes a hold apart, then dark.
Writes chaserWrites(int holdMs)
{
    // Step 9 lights 1 << (9 % 8) = 2. The 40 steps are five passes over the eight LEDs, and the
    // dark byte comes at 40 × holdMs.
    Writes writes;
    for (int step = 0; step < 40; ++step)
        writes.append({step * holdMs, 1 << (step % 8)});
    writes.append({40 * holdMs, 0});
    return writes;
}

} // namespace

void NumerationCountingTest::initTestCase()
{
    // The pupil's PC is set up for France: a decimal comma.
    QLocale::setDefault(french);
}

void NumerationCountingTest::cleanup()
{
    // decimalPoint changes the default to US English, so it is restored here for the next row.
    QLocale::setDefault(french);
}

// A number sent wrongly rounded, out of range, or read from a text that is not a number.
void NumerationCountingTest::send_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("written"); // bytes after "Envoi"
    const QList<int> nothing;
    QTest::newRow("all LEDs") << "255" << QList<int>{255};
    QTest::newRow("bits 0 and 2") << "5" << QList<int>{5};
    QTest::newRow("dark") << "0" << QList<int>{0};
    // Halves round to even. 12,5 gives 12, 13,5 gives 14 and 254,5 gives 254.
    QTest::newRow("half to even, down") << "12,5" << QList<int>{12};
    QTest::newRow("half to even, up") << "13,5" << QList<int>{14};
    QTest::newRow("half at the top") << "254,5" << QList<int>{254};
    QTest::newRow("just above a half") << "0,500001" << QList<int>{1};
    QTest::newRow("half at the bottom") << "0,5" << QList<int>{0};
    QTest::newRow("comma first") << ",75" << QList<int>{1};
    QTest::newRow("comma last") << "7," << QList<int>{7};
    QTest::newRow("blanks around") << "  7 " << QList<int>{7};
    QTest::newRow("tab around") << "\t7\t" << QList<int>{7};
    QTest::newRow("plus sign") << "+7" << QList<int>{7};
    QTest::newRow("minus zero") << "-0" << QList<int>{0};
    QTest::newRow("exponent") << "2,55e2" << QList<int>{255};
    QTest::newRow("leading zeros") << QString(1000, '0') + "1" << QList<int>{1};
    QTest::newRow("tiny exponent") << "1e-999" << QList<int>{0};
    QTest::newRow("tiny decimal") << "0," + QString(400, '0') + "1" << QList<int>{0};
    QTest::newRow("256") << "256" << nothing;
    QTest::newRow("-1") << "-1" << nothing;
    QTest::newRow("just below 0") << "-0,4" << nothing;
    // The range is checked before rounding. 255,4 would round to 255 yet is refused.
    QTest::newRow("255,4") << "255,4" << nothing;
    QTest::newRow("abc") << "abc" << nothing;
    QTest::newRow("digits then letters") << "12abc" << nothing;
    QTest::newRow("empty") << "" << nothing;
    QTest::newRow("blanks only") << "   " << nothing;
    QTest::newRow("lone comma") << "," << nothing;
    QTest::newRow("lone sign") << "-" << nothing;
    QTest::newRow("two commas") << "1,2,5" << nothing;
    QTest::newRow("blank inside") << "1 2" << nothing;
    QTest::newRow("exponent alone") << "e2" << nothing;
    QTest::newRow("decimal point") << "12.5" << nothing;
    QTest::newRow("hexadecimal") << "0x10" << nothing;
    QTest::newRow("1e999") << "1e999" << nothing;
    QTest::newRow("nan") << "nan" << nothing;
    QTest::newRow("inf") << "inf" << nothing;
    QTest::newRow("-infinity") << "-infinity" << nothing;
    QTest::newRow("NUL inside") << QString("1") + QChar(0) + "2" << nothing;
    QTest::newRow("bell") << "\a5" << nothing;
    QTest::newRow("escape") << "5\x1b" << nothing;
    QTest::newRow("delete") << "5\x7f" << nothing;
    QTest::newRow("other digits") << QStringLiteral("٣") << nothing;
    QTest::newRow("full-width digits") << QStringLiteral("１２") << nothing;
    QTest::newRow("300 nines") << QString(300, '9') << nothing;
    QTest::newRow("400 nines") << QString(400, '9') << nothing;
}

void NumerationCountingTest::send()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, written);
    FormFixture f;
    f.click("Command1");
    auto* text1 = f.control<QLineEdit>("Text1");
    text1->setText(typed);
    // Clearing here leaves only the bytes written by "Envoi".
    f.port->writes.clear();
    const QStringList shown = f.visible();
    f.click("Command6");
    QCOMPARE(f.port->bytes(), written);
    // value(0, 0) gives 0 for an empty list, so a refused text must leave the LEDs dark.
    QCOMPARE(f.control<LedStrip>("voyants")->value(), written.value(0, 0));
    QCOMPARE(text1->text(), typed);
    QCOMPARE(f.visible(), shown);
    // The numeration sends at once, so the virtual clock never moves.
    QCOMPARE(elapsedMs(f.clock), 0); // no hold
}

// A number read with the comma on a PC whose regional settings use a decimal point.
void NumerationCountingTest::decimalPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("half to even, down") << "12.5" << QList<int>{12};
    QTest::newRow("half to even, up") << "13.5" << QList<int>{14};
    QTest::newRow("comma") << "12,5" << QList<int>{};
}

void NumerationCountingTest::decimalPoint()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, written);
    // The locale is changed before the fixture is built, and cleanup puts it back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FormFixture f;
    f.click("Command1");
    f.control<QLineEdit>("Text1")->setText(typed);
    f.port->writes.clear();
    f.click("Command6");
    QCOMPARE(f.port->bytes(), written);
}

// A long pasted text misread or cut short: the reader takes the whole text, beyond what the box holds.
void NumerationCountingTest::hugeTextIsReadWhole()
{
    FormFixture f;
    // This bypasses the line edit. Were the text cut short, the first send would lose its "1" and
    // write 0. The other two stay refused, so only 1 is expected.
    Numeration numeration(f.module);
    numeration.send(QString(100000, '0') + "1");
    numeration.send(QString(100000, '9'));
    numeration.send(QString(100000, ' '));
    QCOMPARE(f.port->bytes(), QList<int>{1});
}

// LEDs that keep showing the last number sent while the pupil edits it.
void NumerationCountingTest::editingDarkens()
{
    FormFixture f;
    f.click("Command1");
    auto* text1 = f.control<QLineEdit>("Text1");
    auto* leds = f.control<LedStrip>("voyants");
    text1->setFocus();
    text1->setText("255");
    f.click("Command6");
    QCOMPARE(leds->value(), 255);
    // Clearing drops the 255, so each later byte comes from one edit.
    f.port->writes.clear();

    QTest::keyClick(text1, Qt::Key_1); // "2551"
    QCOMPARE(leds->value(), 0);
    QTest::keyClick(text1, Qt::Key_Backspace); // "255"
    QApplication::clipboard()->setText("12");
    text1->selectAll();
    QTest::keySequence(text1, QKeySequence::Paste); // "12"
    text1->selectAll();
    QTest::keyClick(text1, Qt::Key_Delete); // ""
    // Each edit writes a dark byte, never the edited number.
    QCOMPARE(f.port->bytes(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(text1->text(), QString());
}

// A count that stops early, goes one too far, holds wrongly, or lets "Envoi" start a count inside a count.
void NumerationCountingTest::count_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<Writes>("written");
    QTest::addColumn<qint64>("endsAtMs");
    // Each row gives the typed limit, the hold option, the timed writes and the clock at the end.
    // The clock ends one hold after the last number, so 3 numbers at 500 ms end at 1500.
    QTest::newRow("3 at 1 s") << "3" << 0 << Writes{{0, 1}, {1000, 2}, {2000, 3}} << qint64(3000);
    QTest::newRow("3 at 0,5 s") << "3" << 1 << Writes{{0, 1}, {500, 2}, {1000, 3}} << qint64(1500);
    QTest::newRow("10 at 0,1 s") << "10" << 2 << countWrites(10, 100) << qint64(1000);
    QTest::newRow("255 at 1 s") << "255" << 0 << countWrites(255, 1000) << qint64(255000);
    // The whole part is taken, not the rounded value. 2,7 counts 1 and 2 and ends at 2000 ms.
    QTest::newRow("2,7 counts to its whole part") << "2,7" << 0 << Writes{{0, 1}, {1000, 2}} << qint64(2000);
    QTest::newRow("255,0") << "255,0" << 2 << countWrites(255, 100) << qint64(25500);
    QTest::newRow("0,5 counts nothing") << "0,5" << 0 << Writes{} << qint64(0);
    QTest::newRow("0") << "0" << 0 << Writes{} << qint64(0);
    QTest::newRow("-3") << "-3" << 0 << Writes{} << qint64(0);
    QTest::newRow("256") << "256" << 0 << Writes{} << qint64(0);
    // 255,5 is refused though its whole part is 255, yet 255,0 counts all the way. 0,5 has whole
    // part 0 and counts nothing.
    QTest::newRow("255,5") << "255,5" << 0 << Writes{} << qint64(0);
    QTest::newRow("x") << "x" << 0 << Writes{} << qint64(0);
    QTest::newRow("empty") << "" << 0 << Writes{} << qint64(0);
    QTest::newRow("1e999") << "1e999" << 0 << Writes{} << qint64(0);
}

void NumerationCountingTest::count()
{
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(Writes, written);
    QFETCH(qint64, endsAtMs);
    FormFixture f;
    f.click("Command2");
    f.control<QLineEdit>("Text2")->setText(typed);
    chooseOption(f, option);
    auto* send = f.control("Command7");
    QList<bool> enabledDuringHolds;
    // Runs once per hold. It records whether "Envoi" is enabled and then clicks it, and the exact
    // write comparison shows these clicks start no count inside the running one.
    f.clock.duringHold = [&] {
        enabledDuringHolds.append(send->isEnabled());
        f.click("Command7");
    };
    f.click("Command7");
    QCOMPARE(f.port->writes, written);
    // There is one hold per number, each with "Envoi" disabled. A refused text gives no hold, so
    // the list is empty.
    QCOMPARE(enabledDuringHolds, QList<bool>(written.size(), false));
    // "Envoi" must be usable again once the count is over.
    QVERIFY(send->isEnabled());
    QCOMPARE(elapsedMs(f.clock), endsAtMs);
    // The LEDs keep the last number counted. With nothing written they stay at 0.
    QCOMPARE(f.control<LedStrip>("voyants")->value(), written.isEmpty() ? 0 : written.last().second);
}

// A chaser with a pass too many or too few, two LEDs lit at once, a wrong hold, or a second chaser inside it.
void NumerationCountingTest::chaser_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("holdMs");
    QTest::newRow("1 s") << 0 << 1000;
    QTest::newRow("0,5 s") << 1 << 500;
    QTest::newRow("0,1 s") << 2 << 100;
}

void NumerationCountingTest::chaser()
{
    QFETCH(int, option);
    QFETCH(int, holdMs);
    FormFixture f;
    f.click("Command3");
    chooseOption(f, option);
    auto* leds = f.control<LedStrip>("voyants");
    auto* send = f.control("Command9");
    QList<int> litDuringHolds;
    QList<bool> enabledDuringHolds;
    // Each hold records the lit byte and the state of "Envoi", then clicks it again.
    f.clock.duringHold = [&] {
        litDuringHolds.append(leds->value());
        enabledDuringHolds.append(send->isEnabled());
        f.click("Command9");
    };
    f.click("Command9");
    const Writes expected = chaserWrites(holdMs);
    QCOMPARE(f.port->writes, expected);
    // There are 40 holds, one per step. The final dark byte has no hold after it, since the clock
    // stops at 40 × holdMs.
    QCOMPARE(litDuringHolds.size(), 40);
    for (int lit : litDuringHolds)
        QCOMPARE(qPopulationCount(quint8(lit)), 1);
    // Unlike in the count, the button stays enabled through the chaser. Even so, the exact write
    // comparison shows its clicks add no second chaser.
    QCOMPARE(enabledDuringHolds, QList<bool>(40, true));
    QCOMPARE(leds->value(), 0);
    QCOMPARE(elapsedMs(f.clock), 40 * holdMs);
}

// A click during a count or a chaser that runs once it ends, and a "FIN" that waits for it.
void NumerationCountingTest::inputDuringSequence_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("send");
    QTest::addColumn<Writes>("written");
    // Neither row sets the text or the option, so the count rows rely on Text2 starting at "10"
    // with the first option, 1000 ms.
    QTest::newRow("count") << "Command2" << "Command7" << countWrites(10, 1000);
    QTest::newRow("chaser") << "Command3" << "Command9" << chaserWrites(1000);
}

void NumerationCountingTest::inputDuringSequence()
{
    QFETCH(QString, mode);
    QFETCH(QString, send);
    QFETCH(Writes, written);
    FormFixture f;
    f.click(mode);
    const QStringList shown = f.visible();
    // Every hold tries the link test, a mode change, a keystroke into Text2 and the third option.
    // The guard clicks "Fin" only while no end request has been counted.
    f.clock.duringHold = [&] {
        f.click("Test");
        f.click("Command1");
        QTest::keyClicks(f.control("Text2"), "9");
        QTest::mouseClick(f.form.findChildren<QRadioButton*>("Option1").at(2), Qt::LeftButton);
        if (f.endRequests == 0)
            f.click("Fin");
    };
    f.click(send);
    // Exactly one end request is counted. The writes match an undisturbed sequence, and the
    // visible controls, Text2 and the chosen option are all unchanged.
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.port->writes, written);
    QCOMPARE(f.visible(), shown);
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), QStringLiteral("10"));
    QVERIFY(f.form.findChildren<QRadioButton*>("Option1").at(0)->isChecked());
}

// A keyboard user who must find "Envoi" again after every count, its focus lost while it was disabled.
void NumerationCountingTest::keyboardCountsAgain()
{
    FormFixture f;
    // The window must be active for the key presses to reach the focused button.
    QApplication::setActiveWindow(&f.form);
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.click("Command2");
    f.control<QLineEdit>("Text2")->setText("2");
    auto* send = f.control("Command7");
    send->setFocus();
    // Space on the focused button runs a count to 2, during which the button is disabled.
    QTest::keyClick(send, Qt::Key_Space);
    // Focus must be back on "Envoi", or the second Space would be lost and only 1, 2 would be
    // written.
    QCOMPARE(QApplication::focusWidget(), send);
    QTest::keyClick(send, Qt::Key_Space);
    QCOMPARE(f.port->bytes(), (QList<int>{1, 2, 1, 2}));
}

QTEST_MAIN(NumerationCountingTest)
#include "test_numeration_counting.moc"
