// SPDX-License-Identifier: GPL-3.0-or-later
// "Comptage": the LEDs count from 1 to N, one number per hold.
#pragma once

#include <QString>
#include <optional>

class Module_DLL;

class Counting {
public:
    explicit Counting(Module_DLL& module)
        : module(module)
    {
    }

    // The last number of the count N typed, its whole part; nothing when N is not
    // a number above 0 and up to 255. An N between 0 and 1 counts nothing at all.
    static std::optional<int> lastNumber(const QString& typed);

    // Writes 1 to last, holding tempo seconds after each; the LEDs stay on the last.
    void count(int last, double tempo);

private:
    Module_DLL& module;
};
