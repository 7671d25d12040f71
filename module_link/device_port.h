// SPDX-License-Identifier: GPL-3.0-or-later
// A port behind a device file, opened at its first write and kept open for the whole run.
#pragma once

#include "port.h"

class DevicePort : public Port {
public:
    ~DevicePort() override;
    bool write(std::uint8_t value) final;
    QString description() const final;

protected:
    explicit DevicePort(QString path);

    struct Opened {
        int fd = -1;
        QString problem; // why the module cannot be reached and what to do, when fd is -1
    };
    virtual Opened open() = 0;
    virtual bool put(int fd, std::uint8_t value) = 0;
    // The device as the status line names it, such as "port parallèle /dev/parport0".
    virtual QString deviceName() const = 0;

    const QString path;

private:
    int fd = -1;
    bool opened = false;
    QString problem;
};

// The reason of a failed system call, in the system's words.
QString systemError(int error);
