// SPDX-License-Identifier: GPL-3.0-or-later
// The clock that paces every sequence: a monotonic reading and a wait until a deadline.
#pragma once

#include <chrono>

class Clock {
public:
    using Nanoseconds = std::chrono::nanoseconds;

    virtual ~Clock() = default;
    // Time since an arbitrary start; never goes back, not even at midnight.
    virtual Nanoseconds now() const = 0;
    // Returns at the deadline or after it, never before.
    virtual void waitUntil(Nanoseconds deadline) = 0;
};
