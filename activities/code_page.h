// SPDX-License-Identifier: GPL-3.0-or-later
// Character codes in the Windows-1252 code page, the one a French Windows PC uses.
#pragma once

#include <QList>
#include <QString>

// The code of '?', given to a character that the code page lacks.
inline constexpr int missingCharacterCode = 63;

// One code from 0 to 255 for each character as the pupil sees it: the text is
// composed first (e + combining acute is é) and every grapheme counts once.
QList<int> toCodePage1252(const QString& text);

// The character at a code, as the pupil reads it off a code table; empty for the control
// codes (0 to 31 and 127) and for the five codes the page leaves unused.
QString fromCodePage1252(int code);
