// SPDX-License-Identifier: GPL-3.0-or-later
// The processor time the bench process has used so far, all its threads together.
#pragma once

#include <ctime>

inline double processorSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}
