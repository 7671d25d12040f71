// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_port.h"

#include <QCoreApplication>

#include <QFile>
#include <cstring>
#include <unistd.h>

bool DeviceKind::put(int fd, std::uint8_t value) const
{
    // One byte, one write call; anything but exactly one byte written counts as a miss, and errno
    // is left for send to read.
    return ::write(fd, &value, 1) == 1;
}

DevicePort::DevicePort(QByteArray path, const DeviceKind& kind)
    : device{std::move(path), &kind}
{
}

DevicePort::~DevicePort()
{
    DevicePort::detach();
}

QString DevicePort::attach()
{
    // The device is chosen again at each attach, so a subclass may swap both path and kind; the
    // choice is kept, so detach, stillThere and deviceName all speak of the device last opened.
    device = deviceToOpen(device);
    DeviceKind::Opened opened = device.kind->open(device.path);
    fd = opened.fd;
    return opened.problem;
}

std::optional<LazyPort::Missed> DevicePort::send(std::uint8_t value)
{
    if (device.kind->put(fd, value))
        return {};
    // errno is read before anything else can change it; EAGAIN, EWOULDBLOCK and EINTR mark the
    // miss as transient, so LazyPort keeps the fd instead of closing it.
    const int error = errno;
    return Missed{systemError(error), error == EAGAIN || error == EWOULDBLOCK || error == EINTR};
}

void DevicePort::detach()
{
    if (fd >= 0) {
        // release comes before close, while the fd still reaches the device.
        device.kind->release(fd);
        ::close(fd);
    }
    fd = -1;
}

bool DevicePort::stillThere() const
{
    // Nothing held counts as still there, so nothing is let go twice.
    return fd < 0 || device.kind->stillAt(device.path, fd);
}

QString DevicePort::deviceName() const
{
    return device.kind->name(device.path);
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
    // For a 100-character path: head 29, tail 30, plus the ellipsis, gives 60 characters.
    qsizetype head = longest / 2 - 1;
    qsizetype tail = longest / 2;
    // Never half of a character outside the Basic Multilingual Plane.
    if (shown.at(head - 1).isHighSurrogate())
        --head;
    // The tail's first character ending a surrogate pair would be half a character, so the tail
    // shrinks by one.
    if (shown.at(shown.size() - tail).isLowSurrogate())
        --tail;
    return shown.left(head) + QChar(0x2026) + shown.right(tail);
}

QString usedByAnotherProgram(const QString& kindOfDevice, const QByteArray& path)
{
    return QCoreApplication::translate("DevicePort",
                                       "%1 %2 est déjà utilisé par un autre programme : fermer celui-ci ; %3")
        .arg(kindOfDevice, shownPath(path), lookedForAgain());
}
