// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_dll.h"

Module_DLL::Module_DLL(std::unique_ptr<Port> port, Clock& clock, QObject* parent)
    : QObject(parent)
    , port(std::move(port))
    , pace(clock)
    , sequences([this](std::uint8_t value) { writeByte(value); }, clock)
{
}

void Module_DLL::Out32(int address, int value)
{
    // Writes to any other address are ignored.
    if (address != dataRegister)
        return;
    const auto byte = std::uint8_t(value & 0xFF);
    // Status compared before and after, so statusChanged fires only on a new text; last and
    // byteWritten follow even a missed write, for the on-screen LEDs.
    const QString before = status();
    lastWriteMissed = !port->write(byte);
    last = byte;
    emit byteWritten(byte);
    if (const QString after = status(); after != before)
        emit statusChanged(after);
}

void Module_DLL::beginWritingAction()
{
    port->tryAgainAtNextWrite();
}
