// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_port.h"

#include <QFile>
#include <cstring>
#include <unistd.h>

DevicePort::DevicePort(QByteArray path)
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

QString shownPath(const QByteArray& path)
{
    // About half a line of the status line, which holds two.
    constexpr qsizetype longest = 60;
    QString shown = QFile::decodeName(path);
    for (QChar& character : shown) {
        if (character.category() == QChar::Other_Control)
            character = QChar::ReplacementCharacter;
    }
    if (shown.size() <= longest)
        return shown;
    qsizetype head = longest / 2 - 1;
    qsizetype tail = longest / 2;
    // Never half of a character outside the Basic Multilingual Plane.
    if (shown.at(head - 1).isHighSurrogate())
        --head;
    if (shown.at(shown.size() - tail).isLowSurrogate())
        --tail;
    return shown.left(head) + QChar(0x2026) + shown.right(tail);
}
