// SPDX-License-Identifier: GPL-3.0-or-later
// A port that keeps each byte with the moment it was written, for the bench programs.
#pragma once

#include "clock.h"
#include "port.h"

#include <QList>

class StampingPort : public Port {
public:
    struct Write {
        Clock::Nanoseconds at;
        std::uint8_t value;
    };

    explicit StampingPort(const Clock& clock)
        : clock(clock)
    {
    }

    bool write(std::uint8_t value) override
    {
        writes.append({clock.now(), value});
        return true;
    }
    QString description() const override { return QStringLiteral("Voyants mesurés par le banc d'essai."); }

    QList<Write> writes;

private:
    const Clock& clock;
};
