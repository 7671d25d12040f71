// SPDX-License-Identifier: GPL-3.0-or-later
#include "steady_clock.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

// The event loop's timers have millisecond grain and wake about a millisecond late, several when
// the machine is busy, so the timer is set 8 to 9 ms before the deadline and the rest is a plain
// sleep. That sleep is the longest the window's thread goes without events: less than a frame.
constexpr auto precisePart = 8ms;

} // namespace

SteadyClock::SteadyClock()
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { timerFired(); });
}

Clock::Nanoseconds SteadyClock::now() const
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void SteadyClock::wakeAt(Nanoseconds at, std::function<void()> wake)
{
    deadline = at;
    pendingWake = std::move(wake);
    startTimer();
}

void SteadyClock::cancelWake()
{
    timer.stop();
    pendingWake = nullptr;
}

void SteadyClock::startTimer()
{
    const auto early = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now() - precisePart);
    timer.start(std::max(early, 0ms));
}

void SteadyClock::timerFired()
{
    if (deadline - now() > precisePart + 1ms)
        return startTimer();
    std::this_thread::sleep_for(deadline - now());
    // The wake may ask for the next one, so it is taken out before it runs.
    if (auto wake = std::exchange(pendingWake, nullptr))
        wake();
}
