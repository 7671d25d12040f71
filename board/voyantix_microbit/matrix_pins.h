// SPDX-License-Identifier: GPL-3.0-or-later
// Where the micro:bit's firmware lights the byte's eight bits, and on which pins its serial line runs.
//
// The byte reads as two rows of four LEDs, high four bits over low four, most significant bit on the
// left, on the matrix's second and fourth rows, first four columns:
//     . . . . .
//     7 6 5 4 .
//     . . . . .
//     3 2 1 0 .
//     . . . . .
// A pin is given as port * 32 + pin number: P1.05 is 37.
#ifndef VOYANTIX_MATRIX_PINS_H
#define VOYANTIX_MATRIX_PINS_H

#include <stdint.h>

// One step of the scan: the row pin raised, and the column pin lowered for each of its four LEDs,
// from the most significant bit to the least.
struct ScanRow {
    uint8_t row;
    uint8_t columns[4];
};

struct MatrixPins {
    struct ScanRow scanRows[2]; // the high four bits, then the low four
    uint8_t rowPins[5];         // every row pin, held low while its row is dark
    uint8_t rowCount;
    uint8_t columnPins[9]; // every column pin, held high while its column is dark
    uint8_t columnCount;
    uint8_t uartTx, uartRx;
};

// The v1 (nRF51822) wires its 25 LEDs as 3 rows (P0.13 to P0.15, lit high) by 9 columns (P0.4 to
// P0.12, lit low): the matrix's second row of LEDs is all on the third electrical row, its fourth
// row on the first, so two steps light the eight LEDs, as on the v2.
static const struct MatrixPins microbitV1 = {
    .scanRows = {{15, {7, 8, 9, 10}}, {13, {11, 10, 9, 8}}},
    .rowPins = {13, 14, 15},
    .rowCount = 3,
    .columnPins = {4, 5, 6, 7, 8, 9, 10, 11, 12},
    .columnCount = 9,
    .uartTx = 24,
    .uartRx = 25,
};

// The v2 (nRF52833) wires its 25 LEDs as a true 5 by 5 matrix, rows lit high, columns lit low.
static const struct MatrixPins microbitV2 = {
    .scanRows = {{22, {28, 11, 31, 37}}, {24, {28, 11, 31, 37}}},
    .rowPins = {21, 22, 15, 24, 19},
    .rowCount = 5,
    .columnPins = {28, 11, 31, 37, 30},
    .columnCount = 5,
    .uartTx = 6,
    .uartRx = 40,
};

#endif
