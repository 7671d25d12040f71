// SPDX-License-Identifier: GPL-3.0-or-later
// "Comptage": the LEDs count from 1 to N, one number per hold.
#pragma once

#include "sequence.h"

#include <QString>
#include <optional>

namespace Counting {

// The last number of the count N typed, its whole part; nothing when N is not
// a number above 0 and up to 255. An N between 0 and 1 counts nothing at all.
std::optional<int> lastNumber(const QString& typed);

// 1 to last, each held tempo seconds; the LEDs stay on the last.
Sequence count(int last, double tempo);

} // namespace Counting
