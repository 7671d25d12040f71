// SPDX-License-Identifier: GPL-3.0-or-later
// Counting: the numbers from 1 to N on the LEDs, at the chosen pause, and again from the keyboard.
#include "form_fixture.h"
#include "led_sequences.h"
#include "led_strip.h"
#include "pupil_locale.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

class CountingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void count_data();
    void count();
    void keyboardCountsAgain();
};

void CountingTest::initTestCase()
{
    QLocale::setDefault(frenchLocale);
}

// A count that stops early, goes one too far, holds wrongly, or lets "Envoi" start a count inside a count.
void CountingTest::count_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<Writes>("written");
    QTest::addColumn<qint64>("endsAtMs");
    QTest::newRow("3 at 1 s") << "3" << 0 << Writes{{0, 1}, {1000, 2}, {2000, 3}} << qint64(3000);
    QTest::newRow("3 at 0,5 s") << "3" << 1 << Writes{{0, 1}, {500, 2}, {1000, 3}} << qint64(1500);
    QTest::newRow("10 at 0,1 s") << "10" << 2 << countWrites(10, 100) << qint64(1000);
    QTest::newRow("255 at 1 s") << "255" << 0 << countWrites(255, 1000) << qint64(255000);
    QTest::newRow("2,7 counts to its whole part") << "2,7" << 0 << Writes{{0, 1}, {1000, 2}} << qint64(2000);
    QTest::newRow("255,0") << "255,0" << 2 << countWrites(255, 100) << qint64(25500);
    QTest::newRow("0,5 counts nothing") << "0,5" << 0 << Writes{} << qint64(0);
    QTest::newRow("0") << "0" << 0 << Writes{} << qint64(0);
    QTest::newRow("-3") << "-3" << 0 << Writes{} << qint64(0);
    QTest::newRow("256") << "256" << 0 << Writes{} << qint64(0);
    QTest::newRow("255,5") << "255,5" << 0 << Writes{} << qint64(0);
    QTest::newRow("x") << "x" << 0 << Writes{} << qint64(0);
    QTest::newRow("empty") << "" << 0 << Writes{} << qint64(0);
    QTest::newRow("1e999") << "1e999" << 0 << Writes{} << qint64(0);
}

void CountingTest::count()
{
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(Writes, written);
    QFETCH(qint64, endsAtMs);
    FormFixture f;
    f.click(f.ui().Command2);
    f.ui().Text2->setText(typed);
    f.option(option)->click();
    auto* send = f.ui().Command7;
    QList<bool> enabledDuringHolds;
    f.clock.duringHold = [&] {
        enabledDuringHolds.append(send->isEnabled());
        f.click(f.ui().Command7);
    };
    f.click(f.ui().Command7);
    QCOMPARE(f.port->writes, written);
    QCOMPARE(enabledDuringHolds, QList<bool>(written.size(), false));
    QVERIFY(send->isEnabled());
    QCOMPARE(f.elapsedMs(), endsAtMs);
    QCOMPARE(f.leds()->value(), written.isEmpty() ? 0 : written.last().second);
}

// A keyboard user who must find "Envoi" again after every count, its focus lost while it was disabled.
void CountingTest::keyboardCountsAgain()
{
    FormFixture f;
    QVERIFY(f.activate());
    f.click(f.ui().Command2);
    f.ui().Text2->setText("2");
    auto* send = f.ui().Command7;
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), send);
    QTest::keyClick(send, Qt::Key_Space);
    QCOMPARE(f.port->bytes(), (QList<int>{1, 2, 1, 2}));
}

QTEST_MAIN(CountingTest)
#include "test_counting.moc"
