// SPDX-License-Identifier: GPL-3.0-or-later
#include "chaser.h"

#include "module_dll.h"

void Chaser::run(double tempo)
{
    for (int pass = 0; pass < passes; ++pass) {
        for (int bit = 0; bit < 8; ++bit) {
            module.writeByte(std::uint8_t(1u << bit));
            module.attendre(tempo);
        }
    }
    module.writeByte(0);
}
