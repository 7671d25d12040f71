// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_factory.h"

#ifdef _WIN32

#include "inpout_port.h"

std::unique_ptr<Port> choosePort(const QString&)
{
    // Windows reaches the parallel port only through the port-access DLL.
    return std::make_unique<InpOutPort>();
}

#else

#include "ftdi_port.h"
#include "ppdev_port.h"
#include "serial_port.h"
#include "stream_port.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace {

// The kernel names its serial lines tty… (ttyACM0, ttyUSB0, ttyS0) and its pseudo-terminals
// /dev/pts/…, which board simulators use; a link such as /dev/serial/by-id/… is followed.
bool namesSerialLine(const QString& path)
{
    const QString device = QFileInfo::exists(path) ? QFileInfo(path).canonicalFilePath() : path;
    return QFileInfo(device).fileName().startsWith(QStringLiteral("tty"))
        || device.startsWith(QStringLiteral("/dev/pts/"));
}

} // namespace

std::unique_ptr<Port> choosePort(const QString& argument)
{
    if (argument.isEmpty())
        return std::make_unique<PpdevPort>();
    if (argument == QStringLiteral("ftdi"))
        return std::make_unique<FtdiPort>();
    struct stat info {};
    const bool exists = ::stat(argument.toLocal8Bit().constData(), &info) == 0;
    if (exists && (S_ISFIFO(info.st_mode) || S_ISREG(info.st_mode)))
        return std::make_unique<StreamPort>(argument);
    if (!exists && !argument.startsWith(QStringLiteral("/dev/")))
        return std::make_unique<StreamPort>(argument);
    if (namesSerialLine(argument))
        return std::make_unique<SerialPort>(argument);
    return std::make_unique<PpdevPort>(argument);
}

#endif
