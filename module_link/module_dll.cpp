// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_dll.h"

#include "tempo.h"

#include <QScopedValueRollback>
#include <chrono>

Module_DLL::Module_DLL(std::unique_ptr<Port> port, Clock& clock, QObject* parent)
    : QObject(parent)
    , port(std::move(port))
    , clock(clock)
{
}

void Module_DLL::Out32(int address, int value)
{
    if (address != dataRegister)
        return;
    const auto byte = std::uint8_t(value & 0xFF);
    const QString before = status();
    lastWriteMissed = !port->write(byte);
    emit byteWritten(byte);
    if (const QString after = status(); after != before)
        emit statusChanged(after);
}

void Module_DLL::attendre(double seconds)
{
    const auto length = std::chrono::duration_cast<Clock::Nanoseconds>(std::chrono::duration<double>(seconds));
    const QScopedValueRollback inHold(holding, true);
    clock.waitUntil(clock.now() + length);
}

void Module_DLL::beginWritingAction()
{
    if (!holding)
        port->tryAgainAtNextWrite();
}

void Module_DLL::linkTest()
{
    writeByte(255);
    attendre(linkTestTempo);
    writeByte(0);
}
