// SPDX-License-Identifier: GPL-3.0-or-later
// The module wherever it is plugged in, when --port names none: a known board on a USB serial line,
// or else the parallel port; looked for again at each action while it is out of reach.
#pragma once

#include "board_finder.h"
#include "device_port.h"
#include "ppdev_port.h"

class FirstModulePort : public DevicePort {
public:
    // Both places can be given, so that a test finds its own boards and no parallel port.
    explicit FirstModulePort(QByteArray parallelPort = PpdevPort::defaultPath,
                             QString boardFolder = QString::fromLatin1(serialByIdFolder));

protected:
    // A board first: a parallel port says nothing of what is plugged into it (Debian's printing
    // loads ppdev on every PC that has one), while a board's line is there only when it is plugged in.
    Device deviceToOpen(const Device& last) override;
    QString reachedSentence() const override;

private:
    const QByteArray parallelPort;
    const QString boardFolder;
    std::optional<FoundBoard> board; // the board the port drives, if it drives one
};
