// SPDX-License-Identifier: GPL-3.0-or-later
// The boards the program knows, found by the name udev gives their USB serial line.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct FoundBoard {
    QString model;     // as the status line names it: "micro:bit", "Arduino"
    QByteArray device; // the line the name leads to, such as /dev/ttyACM0
};

// Where udev names each USB serial line after its maker, its model and its serial number.
inline constexpr auto serialByIdFolder = "/dev/serial/by-id";

// The first known board in folder, in the order of the names. A name that leads nowhere (a board
// unplugged) and the lines of other makers are passed over: those may be wired to something else.
std::optional<FoundBoard> findBoard(const QString& folder = QString::fromLatin1(serialByIdFolder));
