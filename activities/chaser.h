// SPDX-License-Identifier: GPL-3.0-or-later
// "Chenillard": one lit LED runs from bit 0 to bit 7, five times, then all go dark.
#pragma once

class Module_DLL;

class Chaser {
public:
    static constexpr int passes = 5;

    explicit Chaser(Module_DLL& module)
        : module(module)
    {
    }
    void run(double tempo);

private:
    Module_DLL& module;
};
