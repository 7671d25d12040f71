// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of the LEDs, with no window: who holds them, and what each kind of action may do then.
#include "counting.h"
#include "game_round.h"
#include "led_owner.h"
#include "module_fixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(LedHolder)
Q_DECLARE_METATYPE(LedAction)

namespace {

struct OwnerFixture : ModuleFixture {
    GameRound round;
    LedOwner owner{module, round};

    // The LEDs held as holder says, the way the program comes to it.
    void holdBy(LedHolder holder)
    {
        switch (holder) {
        case LedHolder::Sequence:
            clock.holdsPassAtOnce = false;
            module.player().play(Counting::count(3, 1));
            break;
        case LedHolder::Verdict:
            round.choose();
            round.start();
            for (int n = 1; n <= 4; ++n)
                round.letterShown(n);
            round.judged();
            break;
        case LedHolder::QuestionToRead:
            owner.putQuestion(37, false);
            break;
        case LedHolder::QuestionToLight:
            owner.putQuestion(37, true);
            break;
        case LedHolder::GameWord:
            round.choose();
            round.start();
            break;
        case LedHolder::Nobody:
            break;
        }
    }
};

} // namespace

class LedOwnerTest : public QObject {
    Q_OBJECT
private slots:
    void mayAct_data();
    void mayAct();
    void stop_data();
    void stop();
    void questionTakesTheLeds();
};

// An action that writes under a sequence, a question or a verdict, or one refused where it is the way to answer.
// clang-format off
void LedOwnerTest::mayAct_data()
{
    QTest::addColumn<LedHolder>("holder");
    QTest::addColumn<LedAction>("action");
    QTest::addColumn<bool>("runs");
    const struct {
        const char* name;
        LedHolder holder;
        QList<bool> runs; // Shows, Edits, Writes, SwitchesLed, Stops, Exercises
    } table[] = {
        {"nobody",            LedHolder::Nobody,          {true,  true,  true,  true,  true,  true}},
        {"sequence",          LedHolder::Sequence,        {false, false, false, false, true,  true}},
        {"verdict",           LedHolder::Verdict,         {false, false, false, false, false, false}},
        {"question to read",  LedHolder::QuestionToRead,  {true,  false, false, false, true,  true}},
        {"question to light", LedHolder::QuestionToLight, {true,  false, false, true,  true,  true}},
        {"word of the game",  LedHolder::GameWord,        {true,  true,  true,  true,  true,  true}},
    };
    const struct {
        const char* name;
        LedAction action;
    } actions[] = {{"shows", LedAction::Shows}, {"edits", LedAction::Edits}, {"writes", LedAction::Writes},
                   {"switches an LED", LedAction::SwitchesLed}, {"stops", LedAction::Stops},
                   {"exercises", LedAction::Exercises}};
    for (const auto& row : table) {
        for (qsizetype index = 0; index < std::ssize(actions); ++index)
            QTest::addRow("%s, %s", row.name, actions[index].name) << row.holder << actions[index].action << row.runs[index];
    }
}
// clang-format on

void LedOwnerTest::mayAct()
{
    QFETCH(LedHolder, holder);
    QFETCH(LedAction, action);
    QFETCH(bool, runs);
    OwnerFixture f;
    f.holdBy(holder);
    QCOMPARE(f.owner.holder(), holder);
    bool ran = false;
    QCOMPARE(f.owner.act(action, [&] { ran = true; }), runs);
    QCOMPARE(ran, runs);
}

// "Arrêter" writing after a sequence, leaving a game lit, putting a question out, or changing a verdict.
void LedOwnerTest::stop_data()
{
    QTest::addColumn<LedHolder>("holder");
    QTest::addColumn<bool>("gameUnderWay");  // after the stop
    QTest::addColumn<QList<int>>("written"); // after the holder took the LEDs
    QTest::addColumn<LedHolder>("after");
    QTest::newRow("sequence") << LedHolder::Sequence << false << QList<int>{} << LedHolder::Nobody;
    QTest::newRow("word of the game") << LedHolder::GameWord << false << QList<int>{0} << LedHolder::Nobody;
    QTest::newRow("verdict") << LedHolder::Verdict << true << QList<int>{} << LedHolder::Verdict;
    QTest::newRow("question, game chosen")
        << LedHolder::QuestionToRead << false << QList<int>{} << LedHolder::QuestionToRead;
    QTest::newRow("nobody") << LedHolder::Nobody << false << QList<int>{} << LedHolder::Nobody;
}

void LedOwnerTest::stop()
{
    QFETCH(LedHolder, holder);
    QFETCH(bool, gameUnderWay);
    QFETCH(QList<int>, written);
    QFETCH(LedHolder, after);
    OwnerFixture f;
    f.holdBy(holder);
    if (holder == LedHolder::QuestionToRead)
        f.round.choose();
    const qsizetype before = f.port->writes.size();
    f.owner.stop();
    f.clock.passAllHolds();
    QCOMPARE(f.port->bytes().mid(before), written);
    QCOMPARE(f.owner.holder(), after);
    QCOMPARE(f.round.isUnderWay(), gameUnderWay);
}

// A question written under a sequence that goes on, or beside a game that stays under way.
void LedOwnerTest::questionTakesTheLeds()
{
    OwnerFixture f;
    f.holdBy(LedHolder::Sequence);
    f.round.choose();
    QSignalSpy changes(&f.owner, &LedOwner::changed);
    f.owner.putQuestion(200, false);
    f.clock.passAllHolds();
    QCOMPARE(f.port->bytes(), (QList<int>{1, 200}));
    QCOMPARE(f.owner.holder(), LedHolder::QuestionToRead);
    QVERIFY(f.owner.hidesTheNumber());
    QVERIFY(!f.round.isUnderWay());
    QVERIFY(!changes.isEmpty());
    f.owner.endQuestion();
    QCOMPARE(f.owner.holder(), LedHolder::Nobody);
    QVERIFY(!f.owner.hidesTheNumber());
    QCOMPARE(f.port->bytes(), (QList<int>{1, 200}));
}

QTEST_MAIN(LedOwnerTest)
#include "test_led_owner.moc"
