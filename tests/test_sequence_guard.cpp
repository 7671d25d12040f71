// SPDX-License-Identifier: GPL-3.0-or-later
// A running sequence as every route into the window meets it: assistive technology's presses and edits, drops;
// what stays at hand meanwhile: "Arrêter" and Escape, the large window, "FIN".
#include "form_fixture.h"
#include "led_sequences.h"
#include "led_strip.h"
#include "led_window.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QtTest>

class SequenceGuardTest : public QObject {
    Q_OBJECT
private slots:
    void nothingStartsDuringASequence_data();
    void nothingStartsDuringASequence();
    void pressesWorkOutsideASequence();
    void inputIsDroppedDuringASequence();
    void finQuitsDuringASequence();
    void unseenControlsTakeNoPress_data();
    void unseenControlsTakeNoPress();
    void nothingStartsWhileTheResultWaits();
    void inputDuringSequence_data();
    void inputDuringSequence();
    void stop_data();
    void stop();
    void stopAtTheEdges_data();
    void stopAtTheEdges();
    void largeWindowDuringASequence_data();
    void largeWindowDuringASequence();
};

namespace {

enum class Route { Press, Edit, Drop };

// What a pupil sees of the window, and the word of the game.
struct Look {
    QList<QWidget*> shown;
    QList<QWidget*> enabled;
    QStringList texts;
    QString solution;
    int writes;
};

Look lookAt(const FormFixture& f)
{
    Look look{f.panelControls(), {}, f.contents(), f.form.game().solution(), int(f.port->writes.size())};
    for (QWidget* widget : f.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isEnabled())
            look.enabled.append(widget);
    }
    return look;
}

// A screen reader's "Press": Qt clicks a moment later, through the event loop a hold keeps running.
void pressThroughAccessibility(const QList<QAbstractButton*>& buttons)
{
    for (QAbstractButton* button : buttons)
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    for (QAbstractButton* button : buttons)
        QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
}

void editThroughAccessibility(QWidget* box)
{
    QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(0, QStringLiteral("7"));
}

void dropText(QWidget* target, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The window with some text in every box, then the panel of a sequence; nothing written yet.
void prepare(FormFixture& f, const FormControls& setUpClicks)
{
    f.ui().Text1->setText(QStringLiteral("5"));
    f.ui().Text2->setText(QStringLiteral("3"));
    f.ui().Text3->setText(QStringLiteral("Léa"));
    f.ui().Text5->setText(QStringLiteral("ab"));
    f.clickInTurn(setUpClicks);
    f.port->writes.clear();
}

} // namespace

Q_DECLARE_METATYPE(Route)

// A screen reader's press, a text edit or a drop that starts a handler or changes a control in the middle
// of a sequence: a panel switched mid-count, a new word drawn during a letter, LEDs darkened early.
void SequenceGuardTest::nothingStartsDuringASequence_data()
{
    QTest::addColumn<FormControls>("setUpClicks");
    QTest::addColumn<FormControl>("start");
    QTest::addColumn<int>("writes"); // of the sequence alone
    QTest::addColumn<Route>("route");
    QTest::addColumn<FormControls>("targets");
    struct Sequence {
        const char* name;
        FormControls setUpClicks;
        FormControl start;
        int writes;
    };
    using F = Form1Controls;
    const Sequence sequences[] = {
        {"link test", {&F::Command1}, &F::Test, 2},
        {"count", {&F::Command2}, &F::Command7, 3},
        {"chaser", {&F::Command3}, &F::Command9, 41},
        {"letter hold", {&F::Command5, &F::Command11}, &F::Command12, 2},
    };
    struct Intrusion {
        const char* name;
        Route route;
        FormControls targets;
    };
    const Intrusion intrusions[] = {
        {"press mode buttons", Route::Press, modeButtons},
        {"press Départ", Route::Press, {&F::Command11}},
        {"press Envoi", Route::Press, {&F::Command6, &F::Command7, &F::Command9}},
        {"press letter buttons", Route::Press, {&F::Command12, &F::Command13, &F::Command14, &F::Command15}},
        {"press link test", Route::Press, {&F::Test}},
        // Of the options, "0,1 s": the first is the one already chosen.
        {"press an option", Route::Press, {FormControl::option(2)}},
        {"edit Text1", Route::Edit, {&F::Text1}},
        {"edit Text3", Route::Edit, {&F::Text3}},
        {"edit Text5", Route::Edit, {&F::Text5}},
        {"drop on Text1", Route::Drop, {&F::Text1}},
    };
    for (const Sequence& sequence : sequences) {
        for (const Intrusion& intrusion : intrusions) {
            QTest::addRow("%s, %s", sequence.name, intrusion.name)
                << sequence.setUpClicks << sequence.start << sequence.writes << intrusion.route << intrusion.targets;
        }
    }
}

void SequenceGuardTest::nothingStartsDuringASequence()
{
    QFETCH(FormControls, setUpClicks);
    QFETCH(FormControl, start);
    QFETCH(int, writes);
    QFETCH(Route, route);
    QFETCH(FormControls, targets);
    FormFixture f;
    prepare(f, setUpClicks);
    std::optional<std::pair<Look, Look>> beforeAndAfter;
    f.clock.duringHold = [&] {
        if (beforeAndAfter)
            return;
        const Look before = lookAt(f);
        QList<QAbstractButton*> pressed;
        for (QWidget* target : f.widgets(targets)) {
            switch (route) {
            case Route::Press:
                pressed.append(qobject_cast<QAbstractButton*>(target));
                break;
            case Route::Edit:
                editThroughAccessibility(target);
                break;
            case Route::Drop:
                dropText(target, QStringLiteral("7"));
                break;
            }
        }
        pressThroughAccessibility(pressed);
        beforeAndAfter = {before, lookAt(f)};
    };
    f.click(start);
    QVERIFY(beforeAndAfter);
    const auto& [before, after] = *beforeAndAfter;
    COMPARE_CONTROLS(after.shown, before.shown);
    COMPARE_CONTROLS(after.enabled, before.enabled);
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.solution, before.solution);
    QCOMPARE(after.writes, before.writes);
    QCOMPARE(f.port->writes.size(), writes);
}

// A guard that stays closed, or that drops what assistive technology does when no sequence runs.
void SequenceGuardTest::pressesWorkOutsideASequence()
{
    FormFixture f;
    prepare(f, {&Form1Controls::Command2});
    pressThroughAccessibility({f.ui().Command3});
    QVERIFY(f.ui().Command9->isVisible());
    QVERIFY(!f.ui().Command7->isVisible());
    editThroughAccessibility(f.ui().Text1);
    QCOMPARE(f.ui().Text1->text(), QStringLiteral("75"));
    QCOMPARE(f.port->bytes(), QList<int>{0});
}

// A click or key given during a hold that runs afterwards, or starts a sequence inside the sequence.
void SequenceGuardTest::inputIsDroppedDuringASequence()
{
    FormFixture f;
    f.click(f.ui().Command1);
    f.ui().Text1->setText("5");
    f.port->writes.clear();
    f.clock.duringHold = [&] {
        f.click(f.ui().Command6);
        f.click(f.ui().Test);
        f.click(f.ui().Command2);
        QTest::keyClicks(f.ui().Text1, "9");
    };
    f.click(f.ui().Test);
    f.clock.duringHold = nullptr;
    QCOMPARE(f.port->bytes(), (QList<int>{255, 0}));
    QVERIFY(f.ui().Text1->isVisible());
    QCOMPARE(f.ui().Text1->text(), QStringLiteral("5"));
    f.click(f.ui().Command6); // and the window answers again afterwards
    QCOMPARE(f.port->bytes(), (QList<int>{255, 0, 5}));
}

// A pupil stuck in a four-minute count with no way out.
void SequenceGuardTest::finQuitsDuringASequence()
{
    FormFixture f;
    f.clock.duringHold = [&] {
        if (f.endRequests == 0)
            f.click(f.ui().Fin);
    };
    f.click(f.ui().Test);
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.port->writes.first(), (QPair<qint64, int>{0, 255}));
}

// A screen reader pressing a control the pupil cannot see: a mode button during a game switches the panel
// with the game's buttons still shown, a hidden "Envoi" sends a number from a panel that is not open.
// clang-format off
void SequenceGuardTest::unseenControlsTakeNoPress_data()
{
    QTest::addColumn<FormControls>("setUpClicks");
    QTest::addColumn<FormControls>("pressed");
    QTest::newRow("mode buttons during a game") << FormControls{&Form1Controls::Command5, &Form1Controls::Command11} << modeButtons;
    QTest::newRow("Envoi of a closed panel") << FormControls{&Form1Controls::Command4} << FormControls{&Form1Controls::Command6, &Form1Controls::Command7, &Form1Controls::Command9};
    QTest::newRow("letter not reached yet") << FormControls{&Form1Controls::Command5, &Form1Controls::Command11} << FormControls{&Form1Controls::Command13};
}
// clang-format on

void SequenceGuardTest::unseenControlsTakeNoPress()
{
    QFETCH(FormControls, setUpClicks);
    QFETCH(FormControls, pressed);
    FormFixture f;
    prepare(f, setUpClicks);
    const Look before = lookAt(f);
    QList<QAbstractButton*> buttons;
    for (QWidget* control : f.widgets(pressed))
        buttons.append(qobject_cast<QAbstractButton*>(control));
    pressThroughAccessibility(buttons);
    const Look after = lookAt(f);
    COMPARE_CONTROLS(after.shown, before.shown);
    QCOMPARE(after.writes, before.writes);
    QCOMPARE(after.solution, before.solution);
}

// A screen reader pressing "Départ" or a letter while "Bravo !" waits to be read: a new word drawn, or
// the LEDs lit, behind the box, and the game's buttons hidden by the box's end.
void SequenceGuardTest::nothingStartsWhileTheResultWaits()
{
    FormFixture f;
    prepare(f,
            {&Form1Controls::Command5, &Form1Controls::Command11, &Form1Controls::Command12, &Form1Controls::Command13,
             &Form1Controls::Command14, &Form1Controls::Command15});
    f.ui().Text5->setText(f.form.game().solution());
    const QString word = f.form.game().solution();
    std::optional<Look> whileWaiting;
    const bool opened = answerMessageBox([&] { f.click(f.ui().Command16); },
                                         [&](QMessageBox& box) {
                                             pressThroughAccessibility({f.ui().Command11, f.ui().Test});
                                             whileWaiting = lookAt(f);
                                             box.accept();
                                         });
    QVERIFY(opened);
    QVERIFY(whileWaiting);
    QCOMPARE(whileWaiting->solution, word);
    QCOMPARE(whileWaiting->writes, 0);
    COMPARE_CONTROLS(sorted(f.panelControls()), sorted(f.widgets(alwaysShown + modeButtons)));
}

// A click during a count or a chaser that runs once it ends, and a "FIN" that waits for it.
// clang-format off
void SequenceGuardTest::inputDuringSequence_data()
{
    QTest::addColumn<FormControl>("mode");
    QTest::addColumn<FormControl>("send");
    QTest::addColumn<Writes>("written");
    QTest::newRow("count") << FormControl(&Form1Controls::Command2) << FormControl(&Form1Controls::Command7) << countWrites(10, 1000);
    QTest::newRow("chaser") << FormControl(&Form1Controls::Command3) << FormControl(&Form1Controls::Command9) << chaserWrites(1000);
}
// clang-format on

void SequenceGuardTest::inputDuringSequence()
{
    QFETCH(FormControl, mode);
    QFETCH(FormControl, send);
    QFETCH(Writes, written);
    FormFixture f;
    f.click(mode);
    const QList<QWidget*> shown = f.panelControls();
    f.clock.duringHold = [&] {
        f.click(f.ui().Test);
        f.click(f.ui().Command1);
        QTest::keyClicks(f.ui().Text2, "9");
        QTest::mouseClick(f.option(2), Qt::LeftButton);
        if (f.endRequests == 0)
            f.click(f.ui().Fin);
    };
    f.click(send);
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.port->writes, written);
    COMPARE_CONTROLS(f.panelControls(), shown);
    QCOMPARE(f.ui().Text2->text(), QStringLiteral("10"));
    QVERIFY(f.option(0)->isChecked());
}

namespace {

// A sequence of each kind: the clicks that show its panel, and its start.
struct Played {
    const char* name;
    FormControls setUpClicks;
    FormControl start;
};
const Played played[] = {
    {"link test", {}, &Form1Controls::Test},
    {"count", {&Form1Controls::Command2}, &Form1Controls::Command7},
    {"chaser", {&Form1Controls::Command3}, &Form1Controls::Command9},
    {"letter", {&Form1Controls::Command5, &Form1Controls::Command11}, &Form1Controls::Command12},
};

// The window with a count of 3 at 1 s ready, the word INCA to be drawn, and the panel of a sequence
// shown; the sequence then started, its holds passed only when the test says.
void startHeld(FormFixture& f, const Played& sequence)
{
    f.ui().Text2->setText(QStringLiteral("3"));
    f.nextWord(QStringLiteral("INCA"));
    f.clickInTurn(sequence.setUpClicks);
    f.port->writes.clear();
    f.clock.holdsPassAtOnce = false;
    f.click(sequence.start);
}

// One row for each kind of sequence crossed with each case, named "sequence, case".
template <typename Case>
void crossWithSequences(const char* column, const QList<std::pair<const char*, Case>>& cases)
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<Case>(column);
    for (int sequence = 0; sequence < int(std::size(played)); ++sequence) {
        for (const auto& [name, value] : cases)
            QTest::addRow("%s, %s", played[sequence].name, name) << sequence << value;
    }
}

enum class StopRoute { Button, Escape, ScreenReader, EscapeInATextBox };

void stopBy(FormFixture& f, StopRoute route)
{
    auto* stop = f.ui().arreter;
    switch (route) {
    case StopRoute::Button:
        QTest::mouseClick(stop, Qt::LeftButton);
        break;
    case StopRoute::Escape:
        QTest::keyClick(&f.form, Qt::Key_Escape);
        break;
    case StopRoute::ScreenReader:
        pressThroughAccessibility({stop});
        break;
    case StopRoute::EscapeInATextBox:
        QTest::keyClick(f.ui().Text2, Qt::Key_Escape);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(StopRoute)

// A sequence that cannot be stopped short of "FIN", a byte written after "Arrêter", LEDs changed by it, or a
// panel left as during the sequence; a game that "Arrêter" cannot leave.
void SequenceGuardTest::stop_data()
{
    crossWithSequences<StopRoute>("route",
                                  {
                                      {"Arrêter", StopRoute::Button},
                                      {"Escape", StopRoute::Escape},
                                      {"screen reader", StopRoute::ScreenReader},
                                      {"Escape in a text box", StopRoute::EscapeInATextBox},
                                  });
}

void SequenceGuardTest::stop()
{
    QFETCH(int, sequence);
    QFETCH(StopRoute, route);
    const Played& what = played[sequence];
    FormFixture f;
    const bool game = what.start.in(f.ui()) == f.ui().Command12;
    QVERIFY(f.activate());
    auto* stopButton = f.ui().arreter;
    QVERIFY(!stopButton->isVisible()); // nothing to stop yet
    startHeld(f, what);
    QVERIFY(stopButton->isVisible());
    const QList<QWidget*> panel = f.panelControls();
    f.clock.passHold();
    const QList<int> before = f.port->bytes();
    if (route == StopRoute::EscapeInATextBox)
        f.ui().Text2->setFocus();
    stopBy(f, route);
    f.clock.passAllHolds();
    if (game) {
        QCOMPARE(f.port->bytes(), before + QList<int>{0}); // the LEDs go dark as the game ends
        COMPARE_CONTROLS(sorted(f.panelControls()), sorted(f.widgets(alwaysShown + modeButtons)));
    } else {
        QCOMPARE(f.port->bytes(), before);
        COMPARE_CONTROLS(f.panelControls(), panel);
    }
    QCOMPARE(int(f.leds()->value()), f.port->bytes().last());
    QVERIFY(!stopButton->isVisible());
    QVERIFY(f.ui().Command7->isEnabled());
    QCOMPARE(f.ui().Text2->text(), QStringLiteral("3"));
    f.clock.holdsPassAtOnce = true;
    f.click(f.ui().Test); // and the window answers again
    QCOMPARE(f.port->bytes().mid(f.port->bytes().size() - 2), (QList<int>{255, 0}));
}

// "Arrêter" with nothing to stop, pressed twice, in the last hold, or followed by "FIN", that writes, breaks the
// window or keeps the program from ending.
void SequenceGuardTest::stopAtTheEdges_data()
{
    QTest::addColumn<int>("holdsFirst"); // of the count of 3, before "Arrêter"
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("finAfter");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("nothing running") << 3 << 1 << false << QList<int>{1, 2, 3};
    QTest::newRow("twice") << 1 << 2 << false << QList<int>{1, 2};
    QTest::newRow("in the last hold") << 2 << 1 << false << QList<int>{1, 2, 3};
    QTest::newRow("then FIN") << 1 << 1 << true << QList<int>{1, 2};
}

void SequenceGuardTest::stopAtTheEdges()
{
    QFETCH(int, holdsFirst);
    QFETCH(int, presses);
    QFETCH(bool, finAfter);
    QFETCH(QList<int>, written);
    FormFixture f;
    startHeld(f, played[1]);
    const QList<QWidget*> panel = f.panelControls();
    for (int hold = 0; hold < holdsFirst; ++hold)
        f.clock.passHold();
    auto* stopButton = f.ui().arreter;
    for (int press = 0; press < presses; ++press)
        pressThroughAccessibility({stopButton}); // reaches it even hidden, as assistive technology may
    if (finAfter)
        f.click(f.ui().Fin);
    f.clock.passAllHolds();
    QCOMPARE(f.port->bytes(), written);
    QCOMPARE(f.endRequests, finAfter ? 1 : 0);
    QVERIFY(!stopButton->isVisible());
    QVERIFY(f.ui().Command7->isEnabled());
    COMPARE_CONTROLS(f.panelControls(), panel);
}

enum class LargeWindowAction { F11, Escape, GrandEcran, CloseAndReopen };
Q_DECLARE_METATYPE(LargeWindowAction)

// A large window that cannot leave full screen, cannot be opened or closed while a count runs, so that a
// projector shows it over the main window for minutes; or one that changes the sequence.
void SequenceGuardTest::largeWindowDuringASequence_data()
{
    crossWithSequences<LargeWindowAction>("action",
                                          {
                                              {"F11", LargeWindowAction::F11},
                                              {"Escape", LargeWindowAction::Escape},
                                              {"Grand écran", LargeWindowAction::GrandEcran},
                                              {"closed and opened again", LargeWindowAction::CloseAndReopen},
                                          });
}

void SequenceGuardTest::largeWindowDuringASequence()
{
    QFETCH(int, sequence);
    QFETCH(LargeWindowAction, action);
    FormFixture alone;
    alone.ui().Text2->setText(QStringLiteral("3"));
    alone.nextWord(QStringLiteral("INCA"));
    alone.clickInTurn(played[sequence].setUpClicks);
    alone.port->writes.clear();
    alone.click(played[sequence].start);

    FormFixture f;
    if (action != LargeWindowAction::GrandEcran) {
        f.click(f.ui().grandEcran);
        f.form.largeWindow()->setWindowState(action == LargeWindowAction::F11 ? Qt::WindowNoState
                                                                              : Qt::WindowFullScreen);
    }
    startHeld(f, played[sequence]);
    f.clock.passHold();
    LedWindow* large = f.form.largeWindow();
    switch (action) {
    case LargeWindowAction::F11:
        QTest::keyClick(large, Qt::Key_F11);
        QVERIFY(large->isFullScreen());
        break;
    case LargeWindowAction::Escape:
        QTest::keyClick(large, Qt::Key_Escape);
        QVERIFY(!large->isFullScreen());
        break;
    case LargeWindowAction::GrandEcran:
        f.click(f.ui().grandEcran);
        QVERIFY(f.form.largeWindow() && f.form.largeWindow()->isVisible());
        break;
    case LargeWindowAction::CloseAndReopen:
        large->close();
        QVERIFY(!large->isVisible());
        QApplication::setActiveWindow(&f.form);
        QTest::keyClick(&f.form, Qt::Key_F11);
        QVERIFY(large->isVisible());
        break;
    }
    QCOMPARE(int(f.form.largeWindow()->leds()->value()), f.port->bytes().last());
    f.clock.passAllHolds();
    QCOMPARE(f.port->writes, alone.port->writes);
    QCOMPARE(int(f.form.largeWindow()->leds()->value()), f.port->bytes().last());
}

QTEST_MAIN(SequenceGuardTest)
#include "test_sequence_guard.moc"
