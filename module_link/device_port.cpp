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

bool DevicePort::write(std::uint8_t value)
{
    if (!opened) {
        opened = true;
        const Opened result = open();
        fd = result.fd;
        problem = result.problem;
    }
    if (fd < 0)
        return false;
    if (put(fd, value))
        return true;
    problem = QStringLiteral("Écriture impossible sur %1 (%2) : relancer le programme.")
                  .arg(deviceName(), systemError(errno));
    ::close(fd);
    fd = -1;
    return false;
}

QString DevicePort::description() const
{
    if (!opened)
        return QStringLiteral("Voyants à l'écran. Module attendu sur le %1 : "
                              "« Test de la liaison » le vérifie.")
            .arg(deviceName());
    if (fd >= 0)
        return QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du %1.").arg(deviceName());
    return problem + QStringLiteral(" Les voyants s'allument seulement à l'écran.");
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
