// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"

#include <QTextBoundaryFinder>
#include <array>
#include <optional>

namespace {

// The characters at codes 0x80 to 0x9F, where the code page differs from Latin-1;
// 0 marks the five codes it leaves unused.
// clang-format off
constexpr std::array<char32_t, 32> windowsRange{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

// The character at a code, or nothing where the page leaves the code unused.
std::optional<char32_t> characterAt(int code)
{
    const bool windowsOwn = code >= 0x80 && code < 0x80 + int(windowsRange.size());
    const char32_t character = windowsOwn ? windowsRange[std::size_t(code - 0x80)] : char32_t(code);
    if (windowsOwn && character == 0)
        return std::nullopt;
    return character;
}

int codeOf(char32_t character)
{
    for (int code = 0; code < 256; ++code) {
        if (characterAt(code) == character)
            return code;
    }
    return missingCharacterCode;
}

} // namespace

QList<int> toCodePage1252(const QString& text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QList<int> codes;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, composed);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        // Qt 6.4 may put a boundary between the halves of a surrogate pair, as after the
        // Myanmar letter U+1080 followed by a flag's letter; no character ends there.
        if (end < composed.size() && composed.at(end - 1).isHighSurrogate() && composed.at(end).isLowSurrogate())
            continue;
        const QList<uint> points = composed.mid(start, end - start).toUcs4();
        codes.append(points.size() == 1 ? codeOf(points.front()) : missingCharacterCode);
        start = end;
    }
    return codes;
}

QString fromCodePage1252(int code)
{
    const bool control = code < 32 || code == 127;
    const std::optional<char32_t> character = code < 256 && !control ? characterAt(code) : std::nullopt;
    return character ? QString::fromUcs4(&*character, 1) : QString();
}
