// SPDX-License-Identifier: GPL-3.0-or-later
// Where the bytes written to the module go: one back-end per kind of device.
#pragma once

#include <QString>
#include <cstdint>

// The data register of the first parallel port, the address the module is wired to.
inline constexpr int parallelDataRegister = 888;

class Port {
public:
    virtual ~Port() = default;
    // Sends one byte to the LEDs, opening the device on first use.
    // Returns false when the byte did not reach the device.
    virtual bool write(std::uint8_t value) = 0;
    // One French sentence for the window's status line: where the LEDs are driven,
    // or why the module cannot be reached and what to do about it.
    virtual QString description() const = 0;
    // A device found out of reach, or gone without failing a write, is tried again at the next
    // write, and only then: called when an action that writes begins, so that a sequence never
    // tries it again halfway.
    // A port whose device cannot be lost has nothing to do.
    virtual void tryAgainAtNextWrite() {}
};
