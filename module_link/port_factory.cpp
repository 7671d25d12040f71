// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_factory.h"

#include "ppdev_port.h"
#include "stream_port.h"

#include <sys/stat.h>

std::unique_ptr<Port> choosePort(const QString& argument)
{
    if (argument.isEmpty())
        return std::make_unique<PpdevPort>();
    struct stat info {};
    const bool exists = ::stat(argument.toLocal8Bit().constData(), &info) == 0;
    if (exists && (S_ISFIFO(info.st_mode) || S_ISREG(info.st_mode)))
        return std::make_unique<StreamPort>(argument);
    if (!exists && !argument.startsWith(QStringLiteral("/dev/")))
        return std::make_unique<StreamPort>(argument);
    return std::make_unique<PpdevPort>(argument);
}
