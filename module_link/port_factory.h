// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the back-end for the module is chosen.
#pragma once

#include "port.h"

#include <memory>

// The port named by the --port argument; with none, the first parallel port.
// Nothing is opened here: a port binds to its device at the first write.
std::unique_ptr<Port> choosePort(const QString& argument);
