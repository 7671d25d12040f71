// SPDX-License-Identifier: GPL-3.0-or-later
#include "character_name.h"

#include "code_page.h"

#include <QCoreApplication>

QString characterName(int code)
{
    // Only these three codes print nothing visible. Any other code is looked up in the code page,
    // which gives empty text for control and unused codes.
    switch (code) {
    case 32:
        return QCoreApplication::translate("CharacterName", "espace");
    case 160:
        return QCoreApplication::translate("CharacterName", "espace insécable");
    case 173:
        return QCoreApplication::translate("CharacterName", "trait d'union conditionnel");
    default:
        return fromCodePage1252(code);
    }
}
