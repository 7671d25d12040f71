// SPDX-License-Identifier: GPL-3.0-or-later
// The link to the VOYANTIX module: the byte write, and the sequences played in time.
#pragma once

#include "clock.h"
#include "port.h"
#include "sequence.h"
#include "sequence_player.h"

#include <QObject>
#include <cstdint>
#include <memory>

class Module_DLL : public QObject {
    Q_OBJECT
public:
    // The data register of the first parallel port, the module's only address.
    static constexpr int dataRegister = parallelDataRegister;

    Module_DLL(std::unique_ptr<Port> port, Clock& clock, QObject* parent = nullptr);

    // Writes the low byte of value to the port at address; only the data register
    // is wired to the module, so other addresses are ignored.
    void Out32(int address, int value);
    void writeByte(std::uint8_t value) { Out32(dataRegister, value); }
    // The byte the LEDs keep: the last one written, 0 before any.
    std::uint8_t lastByte() const { return last; }

    // The one player of every sequence; see SequencePlayer.
    SequencePlayer& player() { return sequences; }
    // The clock that paces the sequences, and times what else the pupil does against the LEDs.
    const Clock& clock() const { return pace; }

    // Called as an action that writes begins (a click on a button that writes): a module found
    // out of reach is looked for again at the action's first write. The owner of the LEDs calls it,
    // and never while a sequence plays, so that a sequence never looks for it again halfway.
    void beginWritingAction();

    QString status() const { return port->description(); }
    // Whether the last byte written missed the module, so the window can make the status stand out.
    bool missedTheModule() const { return lastWriteMissed; }

signals:
    // Every byte written, whether or not the device took it, so the screen can show it.
    void byteWritten(std::uint8_t value);
    void statusChanged(const QString& status);

private:
    std::unique_ptr<Port> port;
    const Clock& pace;
    SequencePlayer sequences;
    std::uint8_t last = 0;
    bool lastWriteMissed = false;
};
