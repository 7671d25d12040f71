// SPDX-License-Identifier: GPL-3.0-or-later
// From the byte written to the on-screen LEDs repainted with it, in the real window on X,
// during a chaser at "0,1 s"; the longest the window's thread takes no event meanwhile; and the
// processor time the window's chaser takes.
#include "look.h"
#include "figures.h"
#include "form1.h"
#include "form1_controls.h"
#include "led_strip.h"
#include "module_dll.h"
#include "processor_time.h"
#include "stamping_port.h"
#include "steady_clock.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

struct Repaint {
    Clock::Nanoseconds at;
    std::uint8_t value;
};

// Notes the end of every window update in which the LEDs were painted: by then the
// widgets have been drawn and the result handed to the X server.
class RepaintWatch : public QApplication {
public:
    using QApplication::QApplication;

    void watch(LedStrip* leds, const Clock* clock)
    {
        this->leds = leds;
        this->clock = clock;
        leds->installEventFilter(this);
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool update = event->type() == QEvent::UpdateRequest;
        const bool outermost = depth++ == 0;
        const auto start = clock ? clock->now() : Clock::Nanoseconds{};
        const bool result = QApplication::notify(receiver, event);
        --depth;
        // While the event loop delivers one event, it takes no other: the longest delivery is the
        // longest the window's thread could not answer.
        if (clock && outermost)
            longestDelivery = std::max(longestDelivery, clock->now() - start);
        if (update && paintedValue) {
            repaints.append({clock->now(), *paintedValue});
            paintedValue.reset();
        }
        return result;
    }

    QList<Repaint> repaints;
    Clock::Nanoseconds longestDelivery{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == leds && event->type() == QEvent::Paint)
            paintedValue = leds->value();
        return false;
    }

private:
    LedStrip* leds = nullptr;
    const Clock* clock = nullptr;
    std::optional<std::uint8_t> paintedValue;
    int depth = 0;
};

// For each write, the time until the first repaint at or after it that shows its byte.
QList<double> latencies(const QList<StampingPort::Write>& writes, const QList<Repaint>& repaints, int& unseen)
{
    QList<double> milliseconds;
    for (const StampingPort::Write& write : writes) {
        const auto shown = std::find_if(repaints.begin(), repaints.end(), [&](const Repaint& repaint) {
            return repaint.at >= write.at && repaint.value == write.value;
        });
        if (shown == repaints.end())
            ++unseen;
        else
            milliseconds.append(std::chrono::duration<double, std::milli>(shown->at - write.at).count());
    }
    return milliseconds;
}

} // namespace

int main(int argc, char* argv[])
{
    RepaintWatch app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        printFailure(QStringLiteral("LED latency"), QStringLiteral("needs an X server (scripts/bench starts Xvfb)"));
        return 1;
    }
    setUpAppearance(app);
    SteadyClock clock;
    auto* port = new StampingPort(clock);
    Module_DLL module(std::unique_ptr<Port>(port), clock);
    Form1 form(module, [] {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        printFailure(QStringLiteral("LED latency"), QStringLiteral("the window was never shown"));
        return 1;
    }
    const Form1Controls& ui = form.controls();
    app.watch(ui.voyants, &clock);
    const auto click = [&](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
    click(ui.Command3);
    click(ui.Option1[2]);
    QTest::qWait(200);

    constexpr int chasers = 2;
    const double processorStart = processorSeconds();
    const auto wallStart = clock.now();
    port->writes.clear();
    app.longestDelivery = {};
    // The chasers play from the application's own event loop, as after a pupil's clicks: a test's
    // wait that polls would sleep between its looks and delay the repaints it measures.
    QEventLoop playing;
    int played = 0;
    QObject::connect(&module.player(), &SequencePlayer::playingChanged, &playing, [&](bool started) {
        if (started)
            return;
        if (++played < chasers)
            QTimer::singleShot(0, &playing, [&] { click(ui.Command9); });
        else
            playing.quit();
    });
    QTimer::singleShot(0, &playing, [&] { click(ui.Command9); });
    QTimer::singleShot(60000, &playing, [&] { playing.exit(1); });
    if (playing.exec() != 0) {
        printFailure(QStringLiteral("LED latency"), QStringLiteral("the chasers never ended"));
        return 1;
    }
    const double wall = std::chrono::duration<double>(clock.now() - wallStart).count();
    const double processor = processorSeconds() - processorStart;
    const double stall = std::chrono::duration<double, std::milli>(app.longestDelivery).count();
    QTest::qWait(200); // the last write, 0, is painted in the next frame

    int unseen = 0;
    const QList<double> milliseconds = latencies(port->writes, app.repaints, unseen);
    const QString figure =
        QStringLiteral("write to on-screen LEDs, median / max (%1 writes, Xvfb)").arg(port->writes.size());
    if (unseen > 0) {
        printFailure(figure, QStringLiteral("%1 writes never shown").arg(unseen));
    } else {
        const double worst = percentile(milliseconds, 1.0);
        printFigure(figure, QStringLiteral("%1 / %2 ms").arg(fixed(median(milliseconds)), fixed(worst)),
                    QStringLiteral("≤ 16 ms"), worst <= 16);
    }
    printFigure(QStringLiteral("longest time the window's thread took no event, window's chaser at 0,1 s (Xvfb)"),
                QStringLiteral("%1 ms").arg(fixed(stall)), QStringLiteral("≤ 16 ms"), stall <= 16);
    printFigure(QStringLiteral("processor use, window's chaser at 0,1 s with repaints (Xvfb)"),
                QStringLiteral("%1 % of %2 s").arg(fixed(100 * processor / wall), fixed(wall)), QStringLiteral("≤ 1 %"),
                processor / wall <= 0.01);
    return 0;
}
