// SPDX-License-Identifier: GPL-3.0-or-later
// A microcontroller board on a serial line (USB or not) that lights the LEDs from each byte it receives,
// at 9600 baud, 8 data bits, no parity and 1 stop bit.
#pragma once

#include "device_port.h"

class SerialPort : public DevicePort {
public:
    explicit SerialPort(QByteArray path);
    ~SerialPort() override;

    // What the status line says when the line cannot be opened, taken or set up (an errno).
    static QString problem(const QByteArray& path, int error);

protected:
    Opened open() override;
    // Puts the line's settings back as they were, and lets another program take it.
    void detach() override;
    QString deviceName() const override;
};
