// SPDX-License-Identifier: GPL-3.0-or-later
// A module that can be unplugged and plugged in again, or whose line can stop taking bytes.
#pragma once

#include "lazy_port.h"

#include <QList>

class FlakyPort : public LazyPort {
public:
    bool plugged = true;
    bool stopped = false; // the device is there but takes no byte, as a stopped serial line
    int attempts = 0;     // times the program tried to reach the device
    bool held = false;    // whether the program holds the device now
    QList<int> received;  // bytes that reached the device

protected:
    QString attach() override
    {
        ++attempts;
        held = plugged;
        return plugged ? QString() : QStringLiteral("Module débranché.");
    }
    std::optional<Missed> send(std::uint8_t value) override
    {
        if (!plugged)
            return Missed{QStringLiteral("débranché")};
        if (stopped)
            return Missed{QStringLiteral("ligne arrêtée"), true};
        received.append(value);
        return {};
    }
    void detach() override { held = false; }
    QString deviceName() const override { return QStringLiteral("port de test"); }
};
