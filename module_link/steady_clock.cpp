// SPDX-License-Identifier: GPL-3.0-or-later
#include "steady_clock.h"

#include <QEventLoop>
#include <QTimer>
#include <thread>

using namespace std::chrono_literals;

Clock::Nanoseconds SteadyClock::now() const
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void SteadyClock::waitUntil(Nanoseconds deadline)
{
    // The event loop's timers have millisecond grain and may wake a little late,
    // so it is left a millisecond early and the rest is a plain sleep.
    constexpr auto finalSleep = 2ms;
    for (auto left = deadline - now(); left > 0ns; left = deadline - now()) {
        if (left <= finalSleep) {
            std::this_thread::sleep_for(left);
            continue;
        }
        QEventLoop loop;
        const auto wake = std::chrono::duration_cast<std::chrono::milliseconds>(left - finalSleep / 2);
        QTimer::singleShot(wake, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
