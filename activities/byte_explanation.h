// SPDX-License-Identifier: GPL-3.0-or-later
// A byte explained as the sum of its weights and as its eight bits, the way the exercises correct an answer.
#pragma once

#include <QString>
#include <cstdint>

// "37 = 32 + 4 + 1 = 00100101"; a byte of one weight or none needs no sum: "128 = 10000000", "0 = 00000000".
QString byteExplanation(std::uint8_t value);

// The character named before its code's explanation: "« A » : 65 = 64 + 1 = 01000001".
QString characterExplanation(std::uint8_t code);
