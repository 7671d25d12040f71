// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the back-end for the module is chosen.
#pragma once

#include "port.h"

#include <memory>

// The port named by the --port argument: "ftdi" for the first FTDI adapter, a serial line
// (tty…), a parallel port, or a FIFO or file; with none, the first parallel port, and never a
// device that was not named, since it may be wired to something else. On Windows, always the
// parallel port through the port-access DLL.
// Nothing is opened here: a port binds to its device at the first write.
std::unique_ptr<Port> choosePort(const QString& argument);
