// SPDX-License-Identifier: GPL-3.0-or-later
// The chaser: one LED at a time, five passes, at the chosen pause.
#include "form_fixture.h"
#include "led_sequences.h"
#include "led_strip.h"

#include <QRadioButton>
#include <QtTest>

class ChaserTest : public QObject {
    Q_OBJECT
private slots:
    void chaser_data();
    void chaser();
};

// A chaser with a pass too many or too few, two LEDs lit at once, a wrong hold, or a second chaser inside it.
void ChaserTest::chaser_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("holdMs");
    QTest::newRow("1 s") << 0 << 1000;
    QTest::newRow("0,5 s") << 1 << 500;
    QTest::newRow("0,1 s") << 2 << 100;
}

void ChaserTest::chaser()
{
    QFETCH(int, option);
    QFETCH(int, holdMs);
    FormFixture f;
    f.click(f.ui().Command3);
    f.option(option)->click();
    auto* leds = f.leds();
    auto* send = f.ui().Command9;
    QList<int> litDuringHolds;
    QList<bool> enabledDuringHolds;
    f.clock.duringHold = [&] {
        litDuringHolds.append(leds->value());
        enabledDuringHolds.append(send->isEnabled());
        f.click(f.ui().Command9);
    };
    f.click(f.ui().Command9);
    const Writes expected = chaserWrites(holdMs);
    QCOMPARE(f.port->writes, expected);
    QCOMPARE(litDuringHolds.size(), 40);
    for (int lit : litDuringHolds)
        QCOMPARE(qPopulationCount(quint8(lit)), 1);
    QCOMPARE(enabledDuringHolds, QList<bool>(40, true));
    QCOMPARE(leds->value(), 0);
    QCOMPARE(f.elapsedMs(), 40 * holdMs);
}

QTEST_MAIN(ChaserTest)
#include "test_chaser.moc"
