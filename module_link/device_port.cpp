// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_port.h"

#include <cstring>
#include <unistd.h>

DevicePort::DevicePort(QString path)
    : path(std::move(path))
{
}

DevicePort::~DevicePort()
{
    if (fd >= 0)
        ::close(fd);
}

QString DevicePort::attach()
{
    Opened opened = open();
    fd = opened.fd;
    return opened.problem;
}

QString DevicePort::send(std::uint8_t value)
{
    return put(fd, value) ? QString() : systemError(errno);
}

bool DevicePort::put(int fd, std::uint8_t value)
{
    return ::write(fd, &value, 1) == 1;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
