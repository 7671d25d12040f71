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
    // The event loop's timers have millisecond grain and wake about a millisecond late,
    // several when the machine is busy, so the loop is left 8 to 9 ms before the deadline
    // and the rest is a plain sleep, which ends within a tenth of a millisecond. Less than
    // a frame without events goes unseen. A wake under a millisecond would spin the loop.
    constexpr auto precisePart = 8ms;
    for (auto left = deadline - now(); left > 0ns; left = deadline - now()) {
        const auto wake = std::chrono::duration_cast<std::chrono::milliseconds>(left - precisePart);
        if (wake <= 0ms) {
            std::this_thread::sleep_for(left);
            continue;
        }
        QEventLoop loop;
        QTimer::singleShot(wake, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
