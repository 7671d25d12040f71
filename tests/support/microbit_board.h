// SPDX-License-Identifier: GPL-3.0-or-later
// The BBC micro:bit's LED matrix and serial line as its makers publish them, and the layout of the byte
// a pupil reads: what the firmware's pin map is checked against, and the emulated board's pins read by.
#pragma once

namespace microbit {

// An LED of the 5 by 5 matrix: x from the left, y from the top, 0 to 4.
struct Led {
    int x = -1;
    int y = -1;
    constexpr bool operator==(const Led&) const = default;
};

// Bit 7 to bit 4 on the second row, bit 3 to bit 0 on the fourth, left to right, as the README draws it.
constexpr Led ledOfBit(int bit)
{
    return {3 - bit % 4, bit >= 4 ? 1 : 3};
}

// A pin is port * 32 + its number: P1.05 is 37.
namespace v1 {
constexpr int rowPins[3] = {13, 14, 15};                      // lit high
constexpr int columnPins[9] = {4, 5, 6, 7, 8, 9, 10, 11, 12}; // lit low
// The LED that each column and row light, from the micro:bit runtime (microbit-dal,
// MicroBitMatrixMaps.h, MICROBIT_SB2, the v1's board); two crossings have none.
constexpr Led ledAt[9][3] = {
    {{0, 0}, {4, 2}, {2, 4}}, {{2, 0}, {0, 2}, {4, 4}}, {{4, 0}, {2, 2}, {0, 4}},
    {{4, 3}, {1, 0}, {0, 1}}, {{3, 3}, {3, 0}, {1, 1}}, {{2, 3}, {3, 4}, {2, 1}},
    {{1, 3}, {1, 4}, {3, 1}}, {{0, 3}, {}, {4, 1}},     {{1, 2}, {}, {3, 2}},
};
constexpr int uartTx = 24, uartRx = 25;
} // namespace v1

namespace v2 {
constexpr int rowPins[5] = {21, 22, 15, 24, 19};    // row y, lit high
constexpr int columnPins[5] = {28, 11, 31, 37, 30}; // column x, lit low
constexpr int uartTx = 6, uartRx = 40;              // P0.06 and P1.08
} // namespace v2

} // namespace microbit
