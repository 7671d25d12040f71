// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that jumps to a hold's deadline at once, so the longest sequence tests in milliseconds.
#pragma once

#include "clock.h"

#include <functional>

class VirtualClock : public Clock {
public:
    Nanoseconds now() const override { return current; }

    void waitUntil(Nanoseconds deadline) override
    {
        if (duringHold)
            duringHold();
        if (deadline > current)
            current = deadline;
    }

    // Runs at the start of every hold, as the real clock lets events in while it waits.
    std::function<void()> duringHold;

private:
    Nanoseconds current{0};
};
