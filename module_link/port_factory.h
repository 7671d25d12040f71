// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the back-end for the module is chosen.
#pragma once

#include "board_finder.h"
#include "port.h"

#include <QByteArray>
#include <QString>
#include <memory>

// The port named by the --port argument: "ftdi" for the first FTDI adapter, otherwise a device
// driven as what it is each time it is opened (a serial line, a parallel port, a FIFO or a file),
// and never another device, since it may be wired to something else; with none, the first known
// board in boardFolder (a micro:bit or an Arduino board), or else the first parallel port.
// On Windows, always the parallel port through the port-access DLL.
// The path is used byte for byte, as the system gave it. Nothing is opened here: a port binds to
// its device at the first write.
std::unique_ptr<Port> choosePort(const QByteArray& argument,
                                 const QString& boardFolder = QString::fromLatin1(serialByIdFolder));

// The value of the last --port option among the program's arguments, as the system gave its
// bytes: a path need not be valid text. Empty without --port; arguments after "--" are no options.
QByteArray portArgument(int argc, const char* const* argv);
