// SPDX-License-Identifier: GPL-3.0-or-later
// A port behind a device file, opened at its first write and closed as soon as a write fails; the
// kind of device (a serial line, a parallel port, a byte stream) says how it is opened and written to.
#pragma once

#include "lazy_port.h"

#include <QByteArray>

// One kind of device file: how it is opened, written to and let go, and how the status line names it.
class DeviceKind {
public:
    virtual ~DeviceKind() = default;

    struct Opened {
        int fd = -1;
        QString problem; // why the module cannot be reached and what to do, when fd is -1
    };
    // Opens and claims the device at path, for this program alone.
    virtual Opened open(const QByteArray& path) const = 0;
    // Hands one byte to the device; a plain write, unless the device wants another call.
    virtual bool put(int fd, std::uint8_t value) const;
    // Gives back what open changed on the device, just before it is closed.
    virtual void release(int /*fd*/) const {}
    // Whether the device open on fd is still the one at path.
    virtual bool stillAt(const QByteArray& /*path*/, int /*fd*/) const { return true; }
    // The device as the status line names it, such as "port parallèle /dev/parport0".
    virtual QString name(const QByteArray& path) const = 0;
};

class DevicePort : public LazyPort {
public:
    ~DevicePort() override;

protected:
    // path: the bytes given on the command line, used as they are; kind: the kind of device named
    // until the first attach. kind must outlive the port.
    DevicePort(QByteArray path, const DeviceKind& kind);

    struct Device {
        QByteArray path;
        const DeviceKind* kind;
    };
    // The device to open now, asked at each attach; last: the one named before.
    virtual Device deviceToOpen(const Device& last) { return last; }

private:
    QString attach() final;
    std::optional<Missed> send(std::uint8_t value) final;
    void detach() final;
    bool stillThere() const final;
    QString deviceName() const final;

    Device device;
    int fd = -1; // the open device, or -1
};

// The reason of a failed system call, in the system's words.
QString systemError(int error);

// A path as every message shows it: a long one shortened in its middle, so that the reason and the
// advice after it stay in the status line; control characters and bytes that are no text replaced.
QString shownPath(const QByteArray& path);

// What the status line says when another program holds the device, such as a second VOYANTIX:
// kindOfDevice is "Le port série", "Le flux"…
QString usedByAnotherProgram(const QString& kindOfDevice, const QByteArray& path);
