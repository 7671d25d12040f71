// SPDX-License-Identifier: GPL-3.0-or-later
// "Chenillard": one lit LED runs from bit 0 to bit 7, five times, then all go dark.
#pragma once

#include "sequence.h"

namespace Chaser {

inline constexpr int passes = 5;

// Each lit LED held tempo seconds, then dark.
Sequence run(double tempo);

} // namespace Chaser
