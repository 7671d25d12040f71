// SPDX-License-Identifier: GPL-3.0-or-later
#include "named_device_port.h"

#include "byte_stream.h"
#include "ppdev_port.h"
#include "serial_line.h"

#include <linux/major.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

const SerialLine serialLine;
const ByteStream byteStream;
const Ppdev ppdev;

// What a path names while nothing is there. The kernel names its parallel ports parport…; any other
// device under /dev that comes later is a board plugged in: a serial line (tty…, /dev/serial/by-id/…,
// or a name a udev rule gives it). Outside /dev, a stream that another program makes.
const DeviceKind& kindByName(const QByteArray& path)
{
    if (!path.startsWith("/dev/"))
        return byteStream;
    if (path.sliced(path.lastIndexOf('/') + 1).startsWith("parport"))
        return ppdev;
    return serialLine;
}

// What is at the path now, through any link; null when nothing is. Any device but a parallel port is
// opened as a serial line, which takes only a terminal: no byte is ever written to a disk's device
// or to another device named by mistake.
const DeviceKind* kindFound(const QByteArray& path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return nullptr;
    if (S_ISCHR(info.st_mode) && ::major(info.st_rdev) == PP_MAJOR)
        return &ppdev;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return &serialLine;
    // A folder too, whose open says what it is.
    return &byteStream;
}

const DeviceKind& kindAt(const QByteArray& path, const DeviceKind& otherwise)
{
    const DeviceKind* found = kindFound(path);
    return found ? *found : otherwise;
}

} // namespace

NamedDevicePort::NamedDevicePort(const QByteArray& path)
    : DevicePort(path, kindAt(path, kindByName(path)))
{
}

DevicePort::Device NamedDevicePort::deviceToOpen(const Device& last)
{
    return {last.path, &kindAt(last.path, *last.kind)};
}
