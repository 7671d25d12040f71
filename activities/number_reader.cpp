// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reader.h"

#include <QRegularExpression>
#include <cmath>

std::optional<double> readNumber(const QString& text, const QLocale& locale)
{
    const QString separator = QRegularExpression::escape(locale.decimalPoint());
    const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?)([0-9]*)(?:%1([0-9]*))?(?:[eE]([+-]?[0-9]+))?\s*$)").arg(separator));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return std::nullopt;

    QString plain = match.captured(1) + match.captured(2);
    if (match.capturedLength(3) > 0)
        plain += QLatin1Char('.') + match.captured(3);
    if (match.capturedLength(4) > 0)
        plain += QLatin1Char('e') + match.captured(4);
    // The pattern has checked the form, so the conversion only fails beyond the range of
    // a double: it then gives infinity for a value too large and 0 for one too small,
    // and a tiny value such as 1e-999 still reads as the number it is, next to 0.
    const double value = QLocale::c().toDouble(plain);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> readByte(const QString& text, const QLocale& locale)
{
    const std::optional<double> value = readNumber(text, locale);
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return int(std::nearbyint(*value)); // the default rounding mode sends a half to the even neighbour
}
