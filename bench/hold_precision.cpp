// SPDX-License-Identifier: GPL-3.0-or-later
// How far past its deadline the real hold ends, for every length of hold the program uses.
#include "figures.h"
#include "module_dll.h"
#include "sequence.h"
#include "stamping_port.h"
#include "steady_clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

namespace {

// The real clock, noting how late each hold ended after the deadline it was given.
class WatchedClock : public Clock {
public:
    Nanoseconds now() const override { return real.now(); }
    void wakeAt(Nanoseconds deadline, std::function<void()> wake) override
    {
        real.wakeAt(deadline, [this, deadline, wake = std::move(wake)] {
            lateness.append(real.now() - deadline);
            wake();
        });
    }
    void cancelWake() override { real.cancelWake(); }

    QList<Nanoseconds> lateness;

private:
    SteadyClock real;
};

struct Series {
    double seconds;
    int holds; // about twelve seconds of holds each, a minute in all
};

constexpr Series series[] = {{0.1, 120}, {0.5, 24}, {1, 12}, {2, 6}, {4, 3}};

void report(const Series& run, const QList<Clock::Nanoseconds>& lateness)
{
    const QString figure =
        QStringLiteral("hold %1 s: overshoot median / p99 / max (%2 holds)").arg(run.seconds).arg(run.holds);
    QList<double> milliseconds;
    int early = 0;
    for (const Clock::Nanoseconds late : lateness) {
        milliseconds.append(std::chrono::duration<double, std::milli>(late).count());
        early += late < Clock::Nanoseconds::zero();
    }
    if (early > 0) {
        printFailure(figure,
                     QStringLiteral("%1 holds ended early, by up to %2 ms")
                         .arg(early)
                         .arg(fixed(-*std::min_element(milliseconds.begin(), milliseconds.end()), 3)));
        return;
    }
    const double middle = median(milliseconds);
    const double worst = percentile(milliseconds, 1.0);
    printFigure(figure,
                QStringLiteral("%1 / %2 / %3 ms")
                    .arg(fixed(middle, 3), fixed(percentile(milliseconds, 0.99), 3), fixed(worst, 3)),
                QStringLiteral("median ≤ 1 ms, max ≤ 5 ms"), middle <= 1 && worst <= 5);
}

// Each series in turn, as the player plays them: a hold ends in the event loop, as in the window.
void measureFrom(std::size_t index, Module_DLL& module, WatchedClock& clock)
{
    if (index == std::size(series))
        return QCoreApplication::quit();
    const Series& run = series[index];
    Sequence holds;
    for (int hold = 0; hold < run.holds; ++hold) {
        holds.write(std::uint8_t(hold));
        holds.attendre(run.seconds);
    }
    clock.lateness.clear();
    module.player().play(holds, [&, index] {
        report(series[index], clock.lateness);
        measureFrom(index + 1, module, clock);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    WatchedClock clock;
    Module_DLL module(std::make_unique<StampingPort>(clock), clock);
    QTimer::singleShot(0, &app, [&] {
        double load = 0;
        getloadavg(&load, 1);
        printReference(QStringLiteral("load average (1 min) before the holds"), fixed(load),
                       QStringLiteral("the hold's goals hold on an idle machine"));
        measureFrom(0, module, clock);
    });
    return app.exec();
}
