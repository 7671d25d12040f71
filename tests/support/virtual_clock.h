// SPDX-License-Identifier: GPL-3.0-or-later
// A clock whose holds pass at once, so the longest sequence tests in milliseconds.
#pragma once

#include "clock.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

class VirtualClock : public Clock {
public:
    Nanoseconds now() const override { return current; }

    // By default a hold passes as soon as it starts: the whole sequence plays inside the click
    // that started it. With holdsPassAtOnce off, the sequence waits at each hold for passHold().
    void wakeAt(Nanoseconds deadline, std::function<void()> wake) override
    {
        pending = Wake{deadline, std::move(wake), ++wakes};
        if (holdsPassAtOnce && !passing)
            passAllHolds();
    }
    void cancelWake() override { pending.reset(); }

    // Runs at the start of every hold, as the window takes input while a sequence waits.
    std::function<void()> duringHold;
    bool holdsPassAtOnce = true;

    bool isHolding() const { return pending.has_value(); }

    // The hold under way passes: the clock jumps to its deadline and the sequence goes on.
    void passHold()
    {
        if (!pending)
            return;
        const std::uint64_t hold = pending->id;
        passing = true;
        if (duringHold)
            duringHold();
        // What ran during the hold may have stopped the sequence, or started another.
        if (pending && pending->id == hold) {
            const Wake due = *std::exchange(pending, std::nullopt);
            current = std::max(current, due.deadline);
            due.wake();
        }
        passing = false;
    }
    // Time passes with no hold, as while a pupil thinks over an answer.
    void advance(Nanoseconds by) { current += by; }
    void passAllHolds()
    {
        for (int guard = 0; pending && guard < 100000; ++guard)
            passHold();
    }

private:
    struct Wake {
        Nanoseconds deadline;
        std::function<void()> wake;
        std::uint64_t id;
    };
    Nanoseconds current{0};
    std::optional<Wake> pending;
    std::uint64_t wakes = 0;
    bool passing = false;
};
