// SPDX-License-Identifier: GPL-3.0-or-later
// A port that reaches its device at the first write and keeps it, or the reason it could not, for the run.
#pragma once

#include "port.h"

class LazyPort : public Port {
public:
    bool write(std::uint8_t value) final;
    QString description() const final;

protected:
    // Reaches the device. Returns an empty text on success, otherwise why the module
    // cannot be reached and what to do, as one French sentence for the status line.
    virtual QString attach() = 0;
    // Sends one byte to the device. Returns an empty text on success, otherwise the
    // reason in the system's or the library's words.
    virtual QString send(std::uint8_t value) = 0;
    // The device as the status line names it, such as "port parallèle /dev/parport0".
    virtual QString deviceName() const = 0;

private:
    enum class State { untried, reached, unreachable };
    State state = State::untried;
    QString problem; // when unreachable
};
