// SPDX-License-Identifier: GPL-3.0-or-later
// A port that records every byte with the time it was written.
#pragma once

#include "clock.h"
#include "port.h"

#include <QList>
#include <QPair>
#include <QStringLiteral>

// (milliseconds since the clock's start, byte) for every write, in order.
using Writes = QList<QPair<qint64, int>>;

inline qint64 millisecondsSinceStart(const Clock& clock)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now()).count();
}

class RecordingPort : public Port {
public:
    explicit RecordingPort(const Clock& clock)
        : clock(clock)
    {
    }

    bool write(std::uint8_t value) override
    {
        writes.append({millisecondsSinceStart(clock), value});
        return true;
    }
    QString description() const override { return QStringLiteral("Voyants enregistrés par le test."); }

    Writes writes;

    QList<int> bytes() const
    {
        QList<int> values;
        for (const auto& write : writes)
            values.append(write.second);
        return values;
    }

private:
    const Clock& clock;
};
