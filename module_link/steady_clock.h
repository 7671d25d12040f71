// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock: wakes a sequence at its deadlines without spinning, while the window runs on.
#pragma once

#include "clock.h"

#include <QTimer>

class SteadyClock : public Clock {
public:
    SteadyClock();

    Nanoseconds now() const override;
    // A precise timer of the event loop wakes the clock a few milliseconds early, and the rest
    // is slept outside the loop, which ends within a tenth of a millisecond of the deadline.
    void wakeAt(Nanoseconds deadline, std::function<void()> wake) override;
    void cancelWake() override;

private:
    void startTimer();
    void timerFired();

    QTimer timer;
    Nanoseconds deadline{};
    std::function<void()> pendingWake;
};
