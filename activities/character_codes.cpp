// SPDX-License-Identifier: GPL-3.0-or-later
#include "character_codes.h"

#include "code_page.h"

QString codesCaption(const QString& name)
{
    QString caption;
    // One code per grapheme, each with a leading blank, so an empty name gives an empty caption. A
    // character outside the page shows as 63.
    for (const int code : toCodePage1252(name))
        caption += QLatin1Char(' ') + QString::number(code);
    return caption;
}
