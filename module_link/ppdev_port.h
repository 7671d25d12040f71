// SPDX-License-Identifier: GPL-3.0-or-later
// A parallel port through the kernel's ppdev interface, which needs no root.
#pragma once

#include "device_port.h"

#include <chrono>

// How a parallel port is opened, claimed and written to through ppdev.
class Ppdev final : public DeviceKind {
public:
    // How long the window's thread waits for the claim of a port before giving up on it: about a frame.
    static constexpr std::chrono::milliseconds claimTimeout{15};

    Opened open(const QByteArray& path) const override;
    bool put(int fd, std::uint8_t value) const override;
    QString name(const QByteArray& path) const override;
};

// A parallel port named as such, which is never taken for another kind of device.
class PpdevPort : public DevicePort {
public:
    static constexpr auto defaultPath = "/dev/parport0";

    explicit PpdevPort(QByteArray path = defaultPath);

    // Where the kernel puts USB printer adapters, which look like a parallel port but are not one.
    static constexpr auto usbPrinterFolder = "/dev/usb";

    // What the status line says when the device cannot be opened or claimed (an errno).
    // With no parallel port, a USB printer adapter found in usbPrinters is named as such.
    // A claim refused with EWOULDBLOCK: another program, such as a second VOYANTIX, uses the port.
    static QString openProblem(const QByteArray& path, int error, const QString& usbPrinters = usbPrinterFolder);
    static QString claimProblem(const QByteArray& path, int error);
};
