// SPDX-License-Identifier: GPL-3.0-or-later
// A microcontroller board on a serial line (USB or not) that lights the LEDs from each byte it receives,
// at 9600 baud, 8 data bits, no parity and 1 stop bit.
#pragma once

#include "device_port.h"

class SerialLine final : public DeviceKind {
public:
    // What the status line says when the line cannot be opened, taken or set up (an errno).
    static QString problem(const QByteArray& path, int error);

    // Takes only a terminal: anything else is "no serial line".
    Opened open(const QByteArray& path) const override;
    // Puts the line's settings back as they were, and lets another program take it.
    void release(int fd) const override;
    // A link pointed at another device, or a line whose device is gone, no longer reaches whoever path names:
    // the line held is let go, and the device the path leads to now is opened at the next action.
    bool stillAt(const QByteArray& path, int fd) const override;
    QString name(const QByteArray& path) const override;
};
