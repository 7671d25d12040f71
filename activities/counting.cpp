// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting.h"

#include "number_reader.h"

#include <cmath>

std::optional<int> Counting::lastNumber(const QString& typed)
{
    const std::optional<double> n = readNumber(typed);
    // Rejects unreadable text, zero, negatives and anything above 255.
    if (!n || *n <= 0 || *n > 255)
        return std::nullopt;
    // Only the whole part is kept: 12.7 counts to 12, and 0.5 gives 0, which counts nothing.
    return int(std::floor(*n));
}

Sequence Counting::count(int last, double tempo)
{
    Sequence steps;
    // With last at 0 the loop never runs and the sequence is empty.
    for (int i = 1; i <= last; ++i) {
        steps.write(std::uint8_t(i));
        steps.attendre(tempo);
    }
    return steps;
}
