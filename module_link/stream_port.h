// SPDX-License-Identifier: GPL-3.0-or-later
// A raw byte stream: a FIFO or a regular file that gets each byte the moment it is written.
// For tests and for other drivers that read the bytes and light the LEDs their own way.
#pragma once

#include "device_port.h"

class StreamPort : public DevicePort {
public:
    explicit StreamPort(QByteArray path);

protected:
    Opened open() override;
    QString deviceName() const override;
};
