// SPDX-License-Identifier: GPL-3.0-or-later
// A microcontroller board on a serial line (USB or not) that lights the LEDs from each byte it receives,
// at 9600 baud, 8 data bits, no parity and 1 stop bit.
#pragma once

#include "device_port.h"

class SerialPort : public DevicePort {
public:
    explicit SerialPort(QString path);

    // What the status line says when the line cannot be opened or set up (an errno).
    static QString problem(const QString& path, int error);

protected:
    Opened open() override;
    QString deviceName() const override;
};
