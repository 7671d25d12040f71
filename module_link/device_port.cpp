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
    DevicePort::detach();
}

QString DevicePort::attach()
{
    Opened opened = open();
    fd = opened.fd;
    return opened.problem;
}

std::optional<LazyPort::Missed> DevicePort::send(std::uint8_t value)
{
    if (put(fd, value))
        return {};
    const int error = errno;
    return Missed{systemError(error), error == EAGAIN || error == EWOULDBLOCK || error == EINTR};
}

bool DevicePort::put(int fd, std::uint8_t value)
{
    return ::write(fd, &value, 1) == 1;
}

void DevicePort::detach()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
