// SPDX-License-Identifier: GPL-3.0-or-later
// A parallel port through the kernel's ppdev interface, which needs no root.
#pragma once

#include "device_port.h"

#include <chrono>

class PpdevPort : public DevicePort {
public:
    static constexpr auto defaultPath = "/dev/parport0";
    // How long to wait for a port that another driver holds before giving up on it.
    static constexpr std::chrono::milliseconds claimTimeout{1000};

    explicit PpdevPort(QString path = defaultPath);

    // What the status line says when the device cannot be opened or claimed (an errno).
    static QString openProblem(const QString& path, int error);
    static QString claimProblem(const QString& path, int error);

protected:
    Opened open() override;
    bool put(int fd, std::uint8_t value) override;
    QString deviceName() const override;
};
