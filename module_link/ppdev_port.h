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

    explicit PpdevPort(QByteArray path = defaultPath);

    // Where the kernel puts USB printer adapters, which look like a parallel port but are not one.
    static constexpr auto usbPrinterFolder = "/dev/usb";

    // What the status line says when the device cannot be opened or claimed (an errno).
    // With no parallel port, a USB printer adapter found in usbPrinters is named as such.
    // A claim refused with EWOULDBLOCK: another program, such as a second VOYANTIX, uses the port.
    static QString openProblem(const QByteArray& path, int error, const QString& usbPrinters = usbPrinterFolder);
    static QString claimProblem(const QByteArray& path, int error);

protected:
    Opened open() override;
    bool put(int fd, std::uint8_t value) override;
    QString deviceName() const override;
};
