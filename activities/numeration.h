// SPDX-License-Identifier: GPL-3.0-or-later
// "Numération": a number from 0 to 255 shown in binary on the LEDs.
#pragma once

#include <QString>

class Module_DLL;

class Numeration {
public:
    explicit Numeration(Module_DLL& module)
        : module(module)
    {
    }

    // Any edit of the number darkens the LEDs until it is sent.
    void numberEdited();
    // Sends the typed number; a text that is not a number from 0 to 255 sends nothing.
    void send(const QString& typed);

private:
    Module_DLL& module;
};
