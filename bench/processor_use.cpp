// SPDX-License-Identifier: GPL-3.0-or-later
// Processor time over wall time during a chaser at "0,1 s": the real hold against a busy wait.
#include "chaser.h"
#include "figures.h"
#include "module_dll.h"
#include "processor_time.h"
#include "stamping_port.h"
#include "steady_clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The hold done literally as a loop that reads the clock until the deadline has passed,
// as the first version of the program did; only here, to compare with.
class BusyWaitClock : public SteadyClock {
public:
    void wakeAt(Nanoseconds deadline, std::function<void()> wake) override
    {
        while (now() < deadline) {}
        SteadyClock::wakeAt(deadline, std::move(wake));
    }
};

struct Use {
    double processor; // seconds
    double wall;      // seconds
    double share() const { return processor / wall; }
};

Use chaserUse(Clock& clock)
{
    Module_DLL module(std::make_unique<StampingPort>(clock), clock);
    const double processorStart = processorSeconds();
    const auto wallStart = clock.now();
    module.player().play(Chaser::run(0.1));
    while (module.player().isPlaying())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return {processorSeconds() - processorStart, std::chrono::duration<double>(clock.now() - wallStart).count()};
}

QString percent(const Use& use)
{
    return QStringLiteral("%1 % of %2 s").arg(fixed(100 * use.share(), 2), fixed(use.wall, 2));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&] {
        SteadyClock steady;
        BusyWaitClock busy;
        const Use held = chaserUse(steady);
        const Use spun = chaserUse(busy);
        printFigure(QStringLiteral("processor use, chaser at 0,1 s, SteadyClock hold"), percent(held),
                    QStringLiteral("≤ 1 %"), held.share() <= 0.01);
        printFigure(QStringLiteral("processor use, same chaser, busy-wait hold"), percent(spun),
                    QStringLiteral("about 100 %"), spun.share() > 0.9);
        printFigure(QStringLiteral("processor use, busy wait / SteadyClock"),
                    QStringLiteral("%1 ×").arg(fixed(spun.share() / held.share(), 0)), QStringLiteral("≥ 100 ×"),
                    spun.share() / held.share() >= 100);
        app.quit();
    });
    return app.exec();
}
