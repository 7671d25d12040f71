// SPDX-License-Identifier: GPL-3.0-or-later
// Module_DLL on a recording port and a virtual clock: enough to test an activity or the module link.
#pragma once

#include "module_dll.h"
#include "recording_port.h"
#include "virtual_clock.h"

#include <QObject>
#include <memory>

struct ModuleFixture {
    VirtualClock clock;
    RecordingPort* port = new RecordingPort(clock);
    Module_DLL module{std::unique_ptr<Port>(port), clock};

    qint64 elapsedMs() const { return millisecondsSinceStart(clock); }
};

// Every byte the module hands to the screen, whether or not its port took it.
class ShownBytes : public QObject {
public:
    explicit ShownBytes(Module_DLL& module)
    {
        connect(&module, &Module_DLL::byteWritten, this, [this](std::uint8_t value) { values.append(value); });
    }

    QList<int> values;
};
