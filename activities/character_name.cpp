// SPDX-License-Identifier: GPL-3.0-or-later
#include "character_name.h"

#include "code_page.h"

QString characterName(int code)
{
    switch (code) {
    case 32:
        return QStringLiteral("espace");
    case 160:
        return QStringLiteral("espace insécable");
    case 173:
        return QStringLiteral("trait d'union conditionnel");
    default:
        return fromCodePage1252(code);
    }
}
