// SPDX-License-Identifier: GPL-3.0-or-later
// Where each bit's LED stands: in reading order from bit 7, in one row of eight or two rows of four.
#pragma once

inline constexpr int ledCount = 8;

// The LEDs are read as a binary number is written: bit 7 first.
constexpr int columnOf(int bit)
{
    return ledCount - 1 - bit;
}
constexpr int bitAt(int column)
{
    return ledCount - 1 - column;
}

// The LEDs in rows, filled in reading order: in two rows the high four bits stand over the low four, bit 7
// at the top left, as the micro:bit module shows them, so that each row reads as a hexadecimal digit.
struct LedPlace {
    int row;
    int column;
};

constexpr int ledsPerRow(int rows)
{
    return ledCount / rows;
}
constexpr LedPlace placeOf(int bit, int rows)
{
    return {columnOf(bit) / ledsPerRow(rows), columnOf(bit) % ledsPerRow(rows)};
}
constexpr int bitAt(LedPlace place, int rows)
{
    return bitAt(place.row * ledsPerRow(rows) + place.column);
}

static_assert(placeOf(7, 2).row == 0 && placeOf(7, 2).column == 0);
static_assert(placeOf(4, 2).row == 0 && placeOf(4, 2).column == 3);
static_assert(placeOf(3, 2).row == 1 && placeOf(3, 2).column == 0);
static_assert(bitAt(LedPlace{1, 3}, 2) == 0 && bitAt(LedPlace{0, 5}, 1) == 2);
