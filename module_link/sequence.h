// SPDX-License-Identifier: GPL-3.0-or-later
// A sequence of the LEDs as an activity writes it: bytes, each held for a time before the next.
#pragma once

#include "clock.h"

#include <QList>
#include <cstdint>

class Sequence {
public:
    struct Step {
        std::uint8_t value;
        Clock::Nanoseconds hold{0}; // how long the LEDs keep the byte before the next step
    };

    // Puts the byte on the LEDs.
    void write(std::uint8_t value) { steps.append(Step{value}); }

    // The timed hold: the LEDs keep the last byte for the given seconds, never less. Nothing
    // waits here: the module's player plays the steps later, from the event loop, so the window
    // keeps repainting and answering; only its activities are shut while a sequence plays.
    void attendre(double seconds)
    {
        if (!steps.isEmpty())
            steps.last().hold += std::chrono::duration_cast<Clock::Nanoseconds>(std::chrono::duration<double>(seconds));
    }

    const QList<Step>& list() const { return steps; }
    bool isEmpty() const { return steps.isEmpty(); }

private:
    QList<Step> steps;
};
