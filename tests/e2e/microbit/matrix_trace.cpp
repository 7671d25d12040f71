// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the bytes a micro:bit v1 shows on its matrix from QEMU's trace of its pin register.
//
// Usage: matrix_trace TRACE
// TRACE is QEMU's log of "-trace nrf51_gpio_write": lines "PID@SECONDS:nrf51_gpio_write offset 0x504
// value 0x…". Each write of the pin register (0x504) lights one electrical row; a whole scan is the
// row of the high four bits, then the row of the low four. Prints "frame SECONDS VALUE" for each whole
// scan that shows another byte than the scan before, SECONDS being when its first row was lit, and
// "stray SECONDS VALUE" for each write that lights an LED outside the byte's eight, or two rows at
// once. Reads what the trace holds so far, so it can be run while QEMU still writes it.
#include "microbit_board.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace microbit;

// The bit an LED shows, or nothing when it is not one of the byte's eight.
std::optional<int> bitAt(const Led& led)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (ledOfBit(bit) == led)
            return bit;
    }
    return std::nullopt;
}

// The electrical row that holds the LED of bit.
int electricalRowOf(int bit)
{
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (v1::ledAt[column][row] == ledOfBit(bit))
                return row;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TRACE\n", argv[0]);
        return 2;
    }
    std::ifstream trace(argv[1]);
    if (!trace) {
        std::fprintf(stderr, "%s: cannot read the trace\n", argv[1]);
        return 2;
    }
    // The layout keeps each group of four bits on one electrical row of the v1.
    const int highRow = electricalRowOf(7);
    const int lowRow = electricalRowOf(3);
    std::optional<std::pair<std::string, int>> high; // the high row of the scan under way: when, and its bits
    std::optional<int> lastShown;
    std::string line;
    while (std::getline(trace, line)) {
        const auto at = line.find('@');
        const auto colon = line.find(':', at);
        const auto value = line.find(" value 0x");
        if (at == std::string::npos || colon == std::string::npos || value == std::string::npos
            || line.find("nrf51_gpio_write offset 0x504 ") == std::string::npos)
            continue;
        const std::string seconds = line.substr(at + 1, colon - at - 1);
        const auto out = std::strtoul(line.c_str() + value + 9, nullptr, 16);
        int litRows = 0, row = -1;
        for (int index = 0; index < 3; ++index) {
            if (out & (1ul << v1::rowPins[index])) {
                ++litRows;
                row = index;
            }
        }
        if (litRows == 0)
            continue;
        int bits = 0;
        bool stray = litRows > 1;
        for (int column = 0; column < 9 && !stray; ++column) {
            if (out & (1ul << v1::columnPins[column]))
                continue;
            const std::optional<int> bit = bitAt(v1::ledAt[column][row]);
            if (bit)
                bits |= 1 << *bit;
            else
                stray = stray || v1::ledAt[column][row] != Led{};
        }
        if (stray) {
            std::printf("stray %s 0x%lx\n", seconds.c_str(), out);
            high.reset();
        } else if (row == highRow) {
            high = {seconds, bits};
        } else if (row == lowRow && high) {
            const int shown = high->second | bits;
            if (shown != lastShown)
                std::printf("frame %s %d\n", high->first.c_str(), shown);
            lastShown = shown;
            high.reset();
        }
    }
    return EXIT_SUCCESS;
}
