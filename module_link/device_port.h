// SPDX-License-Identifier: GPL-3.0-or-later
// A port behind a device file, opened at its first write and closed as soon as a write fails.
#pragma once

#include "lazy_port.h"

#include <QByteArray>

class DevicePort : public LazyPort {
public:
    ~DevicePort() override;

protected:
    // path: the bytes given on the command line, used as they are.
    explicit DevicePort(QByteArray path);

    struct Opened {
        int fd = -1;
        QString problem; // why the module cannot be reached and what to do, when fd is -1
    };
    virtual Opened open() = 0;
    // Hands one byte to the device; a plain write, unless the device wants another call.
    virtual bool put(int fd, std::uint8_t value);
    void detach() override;

    const QByteArray path;
    int fd = -1; // the open device, or -1

private:
    QString attach() final;
    std::optional<Missed> send(std::uint8_t value) final;
};

// The reason of a failed system call, in the system's words.
QString systemError(int error);

// A path as every message shows it: a long one shortened in its middle, so that the reason and the
// advice after it stay in the status line; control characters and bytes that are no text replaced.
QString shownPath(const QByteArray& path);
