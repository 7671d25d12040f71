// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock: waits without spinning while the window keeps painting.
#pragma once

#include "clock.h"

class SteadyClock : public Clock {
public:
    Nanoseconds now() const override;
    // Sleeps in the application's event loop, so the window repaints during a hold;
    // the last few milliseconds are slept precisely outside it. Whatever the loop
    // delivers meanwhile (a click, a drop, a screen reader's press) runs inside the
    // caller: the window's sequence guard is what keeps it out of a running sequence.
    void waitUntil(Nanoseconds deadline) override;
};
