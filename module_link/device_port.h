// SPDX-License-Identifier: GPL-3.0-or-later
// A port behind a device file, opened at its first write and closed as soon as a write fails.
#pragma once

#include "lazy_port.h"

class DevicePort : public LazyPort {
public:
    ~DevicePort() override;

protected:
    explicit DevicePort(QString path);

    struct Opened {
        int fd = -1;
        QString problem; // why the module cannot be reached and what to do, when fd is -1
    };
    virtual Opened open() = 0;
    // Hands one byte to the device; a plain write, unless the device wants another call.
    virtual bool put(int fd, std::uint8_t value);
    void detach() override;

    const QString path;

private:
    QString attach() final;
    std::optional<Missed> send(std::uint8_t value) final;

    int fd = -1;
};

// The reason of a failed system call, in the system's words.
QString systemError(int error);
