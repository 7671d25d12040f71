// SPDX-License-Identifier: GPL-3.0-or-later
// The device --port names, driven as what it is each time it is opened: a board plugged in after
// the start, or as another kind of device, is driven as the device it is.
#pragma once

#include "device_port.h"

class NamedDevicePort : public DevicePort {
public:
    explicit NamedDevicePort(const QByteArray& path);

protected:
    // A terminal is a serial line, a ppdev device a parallel port, a FIFO or a file a byte stream;
    // while nothing is there, it keeps the kind it had, or the one its name suggests.
    Device deviceToOpen(const Device& last) override;
};
