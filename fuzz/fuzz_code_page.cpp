// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the Windows-1252 encoder: one code from 0 to 255 for each character as the pupil
// sees it (a grapheme of the composed text), never more codes than code points.
#include "code_page.h"
#include "fuzz_input.h"

#include <QTextBoundaryFinder>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = textFrom(data, size);
    const QList<int> codes = toCodePage1252(text);

    const QString composed = text.normalized(QString::NormalizationForm_C);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, composed);
    qsizetype graphemes = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end > 0; end = boundaries.toNextBoundary())
        graphemes += end == composed.size() || !QChar::isLowSurrogate(composed.at(end).unicode())
            || !QChar::isHighSurrogate(composed.at(end - 1).unicode());
    require(codes.size() == graphemes, "one code per grapheme of the composed text, surrogate pairs kept whole");
    require(codes.size() <= composed.toUcs4().size(), "never more codes than code points");
    for (const int code : codes)
        require(code >= 0 && code <= 255, "every code is from 0 to 255");
    if (text.size() == 1 && text.front().unicode() < 0x80)
        require(codes == QList<int>{text.front().unicode()}, "an ASCII character is its own code");
    return 0;
}
