// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the numbers pupils type, the same way for every activity.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The value of text when it reads as a number under the locale: blanks around it,
// an optional sign, decimal digits with at most one decimal separator of the locale,
// and an optional exponent ("1,5e2"). Anything else, or a value too large for a
// double, reads as no number.
std::optional<double> readNumber(const QString& text, const QLocale& locale = QLocale());

// The byte a number typed for the LEDs stands for: the value rounded half to even,
// or nothing when the text is not a number from 0 to 255.
std::optional<int> readByte(const QString& text, const QLocale& locale = QLocale());
