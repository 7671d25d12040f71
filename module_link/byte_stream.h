// SPDX-License-Identifier: GPL-3.0-or-later
// A raw byte stream: a FIFO or a regular file that gets each byte the moment it is written.
// For tests and for other drivers that read the bytes and light the LEDs their own way.
#pragma once

#include "device_port.h"

class ByteStream final : public DeviceKind {
public:
    Opened open(const QByteArray& path) const override;
    // A file deleted or put in another's place no longer reaches whoever reads path.
    bool stillAt(const QByteArray& path, int fd) const override;
    QString name(const QByteArray& path) const override;
};
