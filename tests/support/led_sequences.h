// SPDX-License-Identifier: GPL-3.0-or-later
// The counting and the chaser as the LEDs show them, written out independently of the activities.
#pragma once

#include "recording_port.h"

// A count from 1 to last: one number a hold apart.
inline Writes countWrites(int last, int holdMs)
{
    Writes writes;
    for (int i = 1; i <= last; ++i)
        writes.append({(i - 1) * holdMs, i});
    return writes;
}

// The chaser: 40 single-LED bytes a hold apart, then dark.
inline Writes chaserWrites(int holdMs)
{
    Writes writes;
    for (int step = 0; step < 40; ++step)
        writes.append({step * holdMs, 1 << (step % 8)});
    writes.append({40 * holdMs, 0});
    return writes;
}
