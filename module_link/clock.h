// SPDX-License-Identifier: GPL-3.0-or-later
// The clock that paces every sequence: a monotonic reading and one wake-up at a deadline.
#pragma once

#include <chrono>
#include <functional>

class Clock {
public:
    using Nanoseconds = std::chrono::nanoseconds;

    virtual ~Clock() = default;
    // Time since an arbitrary start; never goes back, not even at midnight.
    virtual Nanoseconds now() const = 0;
    // Calls wake once, at the deadline or after it, never before. The caller returns at once:
    // wake comes later, from the event loop. A new call replaces the wake still pending.
    virtual void wakeAt(Nanoseconds deadline, std::function<void()> wake) = 0;
    // The wake still pending never comes.
    virtual void cancelWake() = 0;
};
