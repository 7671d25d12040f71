// SPDX-License-Identifier: GPL-3.0-or-later
// The link to the VOYANTIX module: the byte write, the timed hold and the link test.
#pragma once

#include "clock.h"
#include "port.h"

#include <QObject>
#include <cstdint>
#include <memory>

class Module_DLL : public QObject {
    Q_OBJECT
public:
    // The data register of the first parallel port, the module's only address.
    static constexpr int dataRegister = 888;

    Module_DLL(std::unique_ptr<Port> port, Clock& clock, QObject* parent = nullptr);

    // Writes the low byte of value to the port at address; only the data register
    // is wired to the module, so other addresses are ignored.
    void Out32(int address, int value);
    void writeByte(std::uint8_t value) { Out32(dataRegister, value); }

    // Holds for the given number of seconds, never less. The real clock runs the event loop
    // while it waits, so other code can run inside the handler that holds: the window enters
    // its handlers through a guard that drops them while a sequence runs.
    void attendre(double seconds);

    // Called as an action that writes begins (a click on a button that writes): a module found
    // out of reach is looked for again at the action's first write. Ignored during a hold, so a
    // sequence never looks for it again halfway.
    void beginWritingAction();

    // Lights all eight LEDs for two seconds, then darkens them.
    void linkTest();

    QString status() const { return port->description(); }
    // Whether the last byte written missed the module, so the window can make the status stand out.
    bool missedTheModule() const { return lastWriteMissed; }

signals:
    // Every byte written, whether or not the device took it, so the screen can show it.
    void byteWritten(std::uint8_t value);
    void statusChanged(const QString& status);

private:
    std::unique_ptr<Port> port;
    Clock& clock;
    bool lastWriteMissed = false;
    bool holding = false;
};
