// SPDX-License-Identifier: GPL-3.0-or-later
// A module that comes later or comes back: lost in the middle of a sequence, looked for again when
// the next action that writes begins.
#include "exercise_window.h"
#include "flaky_port.h"
#include "form1.h"
#include "form_control.h"
#include "module_fixture.h"
#include "window_actions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The box a row types into, as a typed member.
using TextBox = QLineEdit* Form1Controls::*;
Q_DECLARE_METATYPE(TextBox)

namespace {

// The window on a module that can be unplugged, with every status it was told of.
struct FlakyForm {
    VirtualClock clock;
    FlakyPort* port = new FlakyPort;
    Module_DLL module{std::unique_ptr<Port>(port), clock};
    Form1 form{module, [] {}};
    QStringList statuses;
    Writes shown; // every byte the on-screen LEDs got

    FlakyForm()
    {
        QObject::connect(&module, &Module_DLL::statusChanged,
                         [this](const QString& status) { statuses.append(status); });
        QObject::connect(&module, &Module_DLL::byteWritten, [this](std::uint8_t value) {
            shown.append({millisecondsSinceStart(clock), value});
        });
        form.show();
    }

    void click(QWidget* control) const { ::click(control); }
    void click(const FormControl& control) const { ::click(control.in(form.controls())); }
    QString status() const { return form.controls().etat->text(); }
};

const QString reached = QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du port de test.");
const QString lost = QStringLiteral("Écriture impossible sur port de test (débranché) : le module sera recherché "
                                    "de nouveau à la prochaine action. Les voyants s'allument seulement à l'écran.");
const QString unplugged = QStringLiteral("Module débranché. Les voyants s'allument seulement à l'écran.");

} // namespace

class PortRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void lookedForAgainAtTheNextAction_data();
    void lookedForAgainAtTheNextAction();
    void lostInTheMiddleOfASequence();
    void noRetryFromInsideAHold();
    void stoppedLineIsKept();
    void comesBackDuringASeries_data();
    void comesBackDuringASeries();
};

// A module plugged in after the start staying dark until the program is restarted, or looked for
// at every byte of a sequence, or at a keystroke.
// clang-format off
void PortRecoveryTest::lookedForAgainAtTheNextAction_data()
{
    QTest::addColumn<FormControls>("before"); // buttons that show the one that writes
    QTest::addColumn<TextBox>("box");         // null: nothing to type
    QTest::addColumn<QString>("typed");
    QTest::addColumn<FormControl>("button");
    QTest::addColumn<QList<int>>("received");
    QTest::newRow("link test") << FormControls{} << TextBox{} << "" << FormControl(&Form1Controls::Test) << QList<int>{255, 0};
    QTest::newRow("number") << FormControls{&Form1Controls::Command1} << TextBox(&Form1Controls::Text1) << "5" << FormControl(&Form1Controls::Command6) << QList<int>{5};
    QTest::newRow("count") << FormControls{&Form1Controls::Command2} << TextBox(&Form1Controls::Text2) << "3" << FormControl(&Form1Controls::Command7) << QList<int>{1, 2, 3};
    QTest::newRow("chaser") << FormControls{&Form1Controls::Command3} << TextBox{} << "" << FormControl(&Form1Controls::Command9)
                            << QList<int>{1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8,
                                          16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128, 0};
    QTest::newRow("letter of the game") << FormControls{&Form1Controls::Command5, &Form1Controls::Command11} << TextBox{} << "" << FormControl(&Form1Controls::Command12) << QList<int>{};
    // The LED of 16 switched on while the module is away; the number typed in between darkens the
    // LEDs, so the same click lights it again once the module is back.
    QTest::newRow("LED switched") << FormControls{} << TextBox{} << "" << FormControl(&Form1Controls::voyants) << QList<int>{16};
}
// clang-format on

void PortRecoveryTest::lookedForAgainAtTheNextAction()
{
    QFETCH(FormControls, before);
    QFETCH(TextBox, box);
    QFETCH(QString, typed);
    QFETCH(FormControl, button);
    QFETCH(QList<int>, received);
    FlakyForm window;
    window.port->plugged = false;
    const auto prepare = [&] {
        for (const FormControl& control : before)
            window.click(control);
        if (box)
            (window.form.controls().*box)->setText(typed);
    };
    window.module.writeByte(0);
    QCOMPARE(window.status(), unplugged);
    prepare();
    window.click(button);
    QCOMPARE(window.port->attempts, 2); // once for the action, not once per byte
    QVERIFY(!window.status().contains(QStringLiteral("relancer")));

    window.port->plugged = true;
    window.form.controls().Text1->setText(QStringLiteral("9")); // a keystroke is no action
    QCOMPARE(window.port->attempts, 2);
    prepare();
    window.click(button);
    QCOMPARE(window.port->attempts, 3);
    QCOMPARE(window.status(), reached);
    QCOMPARE(window.statuses, (QStringList{unplugged, reached}));
    if (received.isEmpty()) // the letter depends on the word drawn
        received = {window.form.game().solution().at(0).unicode(), 0};
    QCOMPARE(window.port->received, received);
}

// A board pulled out during a count: the count stopping or slowing down on screen, the device kept
// open, the window saying nothing until the end, or the program trying the board at every byte.
void PortRecoveryTest::lostInTheMiddleOfASequence()
{
    FlakyForm window;
    window.click(window.form.controls().Command2);
    window.form.controls().Text2->setText(QStringLiteral("5"));
    int holds = 0;
    bool heldAfterLoss = true;
    QString statusAfterLoss;
    window.clock.duringHold = [&] {
        if (++holds == 2) {
            window.port->plugged = false;
        } else if (holds == 3) {
            heldAfterLoss = window.port->held;
            statusAfterLoss = window.status();
        }
    };
    window.click(window.form.controls().Command7);
    QCOMPARE(window.shown, (Writes{{0, 1}, {1000, 2}, {2000, 3}, {3000, 4}, {4000, 5}}));
    QCOMPARE(window.port->received, (QList<int>{1, 2}));
    QCOMPARE(window.port->attempts, 1);
    QVERIFY(!heldAfterLoss);
    QCOMPARE(statusAfterLoss, lost);
    QCOMPARE(window.statuses, (QStringList{reached, lost}));
}

// An action asked for during a hold (a press that reaches a button some other way than the mouse, as
// assistive technology's) looking for the module again halfway through the link test.
void PortRecoveryTest::noRetryFromInsideAHold()
{
    FlakyForm window;
    window.port->plugged = false;
    window.clock.duringHold = [&] {
        window.port->plugged = true;
        window.form.controls().Test->click();
    };
    window.click(window.form.controls().Test);
    QCOMPARE(window.port->attempts, 1);
    QCOMPARE(window.port->received, QList<int>{});
    window.click(window.form.controls().Test);
    QCOMPARE(window.port->received, (QList<int>{255, 0}));
}

// A line whose output is stopped for a moment given up for good, or opened a second time.
void PortRecoveryTest::stoppedLineIsKept()
{
    FlakyForm window;
    window.port->stopped = true;
    window.click(window.form.controls().Test);
    QVERIFY(window.port->held);
    QVERIFY(window.status().startsWith(QStringLiteral("Écriture impossible sur port de test (ligne arrêtée)")));
    window.port->stopped = false;
    window.click(window.form.controls().Test);
    QCOMPARE(window.port->attempts, 1);
    QCOMPARE(window.port->received, (QList<int>{255, 0}));
    QCOMPARE(window.status(), reached);
}

// A module out of reach when a series starts, and plugged in meanwhile, staying dark for every later
// question of the series and of the next one: the exercises' questions are actions that write too.
void PortRecoveryTest::comesBackDuringASeries_data()
{
    QTest::addColumn<bool>("startsAgain"); // "Commencer" finds it, or "Valider"
    QTest::newRow("Valider writes the next question") << false;
    QTest::newRow("Commencer writes the first question") << true;
}

void PortRecoveryTest::comesBackDuringASeries()
{
    QFETCH(bool, startsAgain);
    FlakyForm window;
    window.port->plugged = false;
    window.click(window.form.controls().exercices);
    const ExerciseControls& exercises = window.form.exercisesWindow()->controls();
    window.click(exercises.commencer);
    QCOMPARE(window.port->attempts, 1);
    QVERIFY(window.port->received.isEmpty());

    window.port->plugged = true;
    const auto answerRightly = [&] {
        exercises.reponse->setText(QString::number(window.module.lastByte()));
        window.click(exercises.valider);
    };
    if (startsAgain)
        window.click(exercises.commencer);
    else
        answerRightly();
    QCOMPARE(window.port->attempts, 2);
    QVERIFY(window.status().startsWith(reached));
    QCOMPARE(window.port->received, QList<int>{window.module.lastByte()});
    answerRightly();
    answerRightly();
    QCOMPARE(window.port->received.size(), 3);
    QCOMPARE(window.port->received.last(), int(window.module.lastByte()));
    QCOMPARE(window.port->attempts, 2); // reached once, and kept
}

QTEST_MAIN(PortRecoveryTest)
#include "test_port_recovery.moc"
