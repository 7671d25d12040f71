// SPDX-License-Identifier: GPL-3.0-or-later
// Where each bit's LED stands: bit 7 at the left, as a binary number is read.
#pragma once

inline constexpr int ledCount = 8;

constexpr int columnOf(int bit)
{
    return ledCount - 1 - bit;
}
constexpr int bitAt(int column)
{
    return ledCount - 1 - column;
}
