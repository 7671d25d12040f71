// SPDX-License-Identifier: GPL-3.0-or-later
// A port that reaches its device at the first write, lets it go when a write fails, and looks for
// it again when the next action begins.
#pragma once

#include "port.h"

#include <optional>

class LazyPort : public Port {
public:
    bool write(std::uint8_t value) final;
    QString description() const final;
    void tryAgainAtNextWrite() final;

protected:
    // Reaches the device. Returns an empty text on success, otherwise why the module
    // cannot be reached and what to do, as one French sentence for the status line.
    virtual QString attach() = 0;

    // Why a byte did not reach the device.
    struct Missed {
        QString reason; // in the system's or the library's words
        // The device is still there but cannot take a byte now, such as a serial line whose
        // output is stopped: it is kept, and written to again at the next action.
        bool transient = false;
    };
    // Sends one byte to the device; nothing when it got there.
    virtual std::optional<Missed> send(std::uint8_t value) = 0;
    // Lets the device go at once, so that an unplugged board's line is not held; also called
    // after an attach that failed, and safe when nothing is held.
    virtual void detach() = 0;
    // The device as the status line names it, such as "port parallèle /dev/parport0".
    virtual QString deviceName() const = 0;
    // Whether the device held is still the one the port names. Some go without failing a write, such
    // as a file deleted while in use: they are looked at when an action begins.
    virtual bool stillThere() const { return true; }
    // What the status line says while the device is reached.
    virtual QString reachedSentence() const;

private:
    bool reachAgain();

    enum class State { detached, reached, stalled };
    State state = State::detached;
    bool retryDue = true; // the first write reaches the device
    QString problem;      // empty until the module is first found out of reach
};

// The end of every message about a module out of reach: what the program does next.
QString lookedForAgain();
