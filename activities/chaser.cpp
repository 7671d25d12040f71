// SPDX-License-Identifier: GPL-3.0-or-later
#include "chaser.h"

Sequence Chaser::run(double tempo)
{
    Sequence steps;
    for (int pass = 0; pass < passes; ++pass) {
        for (int bit = 0; bit < 8; ++bit) {
            // 1 << bit lights only that bit: 1, 2, 4 … 128, one hold each.
            steps.write(std::uint8_t(1u << bit));
            steps.attendre(tempo);
        }
    }
    // After the last hold of the fifth pass, every LED goes dark.
    steps.write(0);
    return steps;
}
