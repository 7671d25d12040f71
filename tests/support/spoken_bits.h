// SPDX-License-Identifier: GPL-3.0-or-later
// A byte's bits as a screen reader must be given them: one digit at a time, "0 0 0 0 1 1 0 0".
#pragma once

#include <QString>
#include <QStringList>

inline QString spokenBits(int byte)
{
    QStringList digits;
    for (int bit = 7; bit >= 0; --bit)
        digits.append(QString::number((byte >> bit) & 1));
    return digits.join(u' ');
}
