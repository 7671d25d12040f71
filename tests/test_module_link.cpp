// SPDX-License-Identifier: GPL-3.0-or-later
// Module_DLL: the one address wired to the module, and its sequences played in time and stopped.
#include "link_test.h"
#include "module_fixture.h"
#include "steady_clock.h"

#include <QtTest>

class ModuleLinkTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheDataRegisterIsWired();
    void realHoldIsNeverEarly();
    void sequencePlaysAfterItsStart();
    void stop_data();
    void stop();
    void playFromAWriteKeepsEveryHold();
};

namespace {

// 1, 2 and 3, each held a second, then dark.
Sequence threeSeconds()
{
    Sequence steps;
    for (int value = 1; value <= 3; ++value) {
        steps.write(std::uint8_t(value));
        steps.attendre(1);
    }
    steps.write(0);
    return steps;
}

} // namespace

// A stray address or a value above a byte reaching the LEDs.
void ModuleLinkTest::onlyTheDataRegisterIsWired()
{
    ModuleFixture m;
    m.module.Out32(889, 1);
    m.module.Out32(888, 0x1FF);
    QCOMPARE(m.port->bytes(), QList<int>{255});
    QCOMPARE(m.module.lastByte(), 255);
}

// A hold that ends before its time on the real clock, or a sequence that plays inside the call that starts it.
void ModuleLinkTest::realHoldIsNeverEarly()
{
    SteadyClock clock;
    for (const double seconds : {0.1, 0.0015, 0.02}) {
        QList<Clock::Nanoseconds> writtenAt;
        SequencePlayer player([&](std::uint8_t) { writtenAt.append(clock.now()); }, clock);
        Sequence steps;
        steps.write(1);
        steps.attendre(seconds);
        steps.write(0);
        player.play(steps);
        QCOMPARE(writtenAt.size(), 1);
        QVERIFY(player.isPlaying());
        QVERIFY(QTest::qWaitFor([&] { return !player.isPlaying(); }));
        QCOMPARE(writtenAt.size(), 2);
        QVERIFY(writtenAt[1] - writtenAt[0] >= std::chrono::duration<double>(seconds));
    }
}

// A second sequence mixed into the first, or a sequence that writes ahead of its holds.
void ModuleLinkTest::sequencePlaysAfterItsStart()
{
    ModuleFixture m;
    m.clock.holdsPassAtOnce = false;
    QList<bool> playing;
    QObject::connect(&m.module.player(), &SequencePlayer::playingChanged, [&](bool now) { playing.append(now); });
    m.module.player().play(threeSeconds());
    m.module.player().play(LinkTest::run());
    QCOMPARE(m.port->writes, (Writes{{0, 1}}));
    m.clock.passAllHolds();
    QCOMPARE(m.port->writes, (Writes{{0, 1}, {1000, 2}, {2000, 3}, {3000, 0}}));
    QCOMPARE(playing, (QList<bool>{true, false}));
    m.module.player().play(LinkTest::run());
    m.clock.passAllHolds();
    QCOMPARE(m.port->bytes().mid(4), (QList<int>{255, 0}));
}

// A byte written after "stop", a stop that leaves the sequence's end undone, or one that harms when nothing plays.
void ModuleLinkTest::stop_data()
{
    QTest::addColumn<int>("holdsBeforeStop");
    QTest::addColumn<int>("stops");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("in the first hold") << 0 << 1 << QList<int>{1};
    QTest::newRow("in the last hold") << 2 << 1 << QList<int>{1, 2, 3};
    QTest::newRow("twice") << 1 << 2 << QList<int>{1, 2};
    QTest::newRow("after the end") << 3 << 1 << QList<int>{1, 2, 3, 0};
}

void ModuleLinkTest::stop()
{
    QFETCH(int, holdsBeforeStop);
    QFETCH(int, stops);
    QFETCH(QList<int>, written);
    ModuleFixture m;
    m.clock.holdsPassAtOnce = false;
    int over = 0;
    m.module.player().play(threeSeconds(), [&] { ++over; });
    for (int hold = 0; hold < holdsBeforeStop; ++hold)
        m.clock.passHold();
    for (int stop = 0; stop < stops; ++stop)
        m.module.player().stop();
    m.clock.passAllHolds();
    QCOMPARE(m.port->bytes(), written);
    QCOMPARE(over, 1);
    QVERIFY(!m.module.player().isPlaying());
    QCOMPARE(int(m.module.lastByte()), written.last());
}

// A hold of a new sequence cut short when what a byte set off stopped the old one and played the new one.
void ModuleLinkTest::playFromAWriteKeepsEveryHold()
{
    ModuleFixture m;
    m.clock.holdsPassAtOnce = false;
    Sequence replacement;
    replacement.write(10);
    replacement.attendre(1);
    replacement.write(11);
    bool replaced = false;
    QObject::connect(&m.module, &Module_DLL::byteWritten, [&](std::uint8_t value) {
        if (value == 2 && !std::exchange(replaced, true)) {
            m.module.player().stop();
            m.module.player().play(replacement);
        }
    });
    m.module.player().play(threeSeconds());
    m.clock.passAllHolds();
    QCOMPARE(m.port->writes, (Writes{{0, 1}, {1000, 2}, {1000, 10}, {2000, 11}}));
    QVERIFY(!m.module.player().isPlaying());
}

QTEST_MAIN(ModuleLinkTest)
#include "test_module_link.moc"
