// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the number reader: what it accepts is a finite number, and a byte only ever
// comes out as 0 to 255, the number rounded half to even.
#include "fuzz_input.h"
#include "number_reader.h"

#include <array>
#include <cmath>

namespace {

// Decimal comma, decimal point, and separators that are not ASCII at all.
const std::array<QLocale, 5> locales{
    QLocale(QLocale::French, QLocale::France),        QLocale::c(),
    QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Arabic, QLocale::Egypt),
    QLocale(QLocale::Persian, QLocale::Iran),
};

// Worked out apart from the reader, so both have to agree.
double roundedHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction != 0.5)
        return fraction < 0.5 ? below : below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QLocale& locale = locales[size == 0 ? 0 : (data[0] >> 1) % locales.size()];
    const QString text = textFrom(data, size);
    const std::optional<double> number = readNumber(text, locale);
    const std::optional<int> byte = readByte(text, locale);
    require(!number || std::isfinite(*number), "a number read is finite");
    const bool inRange = number && *number >= 0 && *number <= 255;
    require(byte.has_value() == inRange, "a byte comes out exactly for the numbers from 0 to 255");
    if (byte) {
        require(*byte >= 0 && *byte <= 255, "a byte is from 0 to 255");
        require(*byte == roundedHalfToEven(*number), "a byte is its number rounded half to even");
    }
    return 0;
}
