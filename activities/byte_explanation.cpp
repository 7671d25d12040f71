// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_explanation.h"

#include "character_name.h"

#include <QCoreApplication>
#include <QStringList>

QString byteExplanation(std::uint8_t value)
{
    QStringList weights;
    // Weights go 128, 64, …, 1, so the sum lists the highest first: 37 gives 32, 4, 1.
    for (int weight = 128; weight > 0; weight /= 2) {
        if (value & weight)
            weights.append(QString::number(weight));
    }
    // Base 2, padded to eight digits with zeros, so 5 becomes 00000101.
    const QString bits = QStringLiteral("%1").arg(int(value), 8, 2, QLatin1Char('0'));
    // With no weight or one weight, the sum would only repeat the value, so it is left out.
    if (weights.size() < 2)
        return QStringLiteral("%1 = %2").arg(int(value)).arg(bits);
    return QStringLiteral("%1 = %2 = %3").arg(int(value)).arg(weights.join(QStringLiteral(" + ")), bits);
}

QString characterExplanation(std::uint8_t code)
{
    return QCoreApplication::translate("ByteExplanation", "« %1 » : %2").arg(characterName(code), byteExplanation(code));
}
