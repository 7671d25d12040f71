// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_choice.h"

#include <QCoreApplication>

KeptChoice::KeptChoice(QString settingsFile, QString key, bool byDefault, CannotKeep cannotKeep)
    : file(std::move(settingsFile), QCoreApplication::translate("KeptChoice", "Choix gardé"), std::move(cannotKeep))
    , key(std::move(key))
    , byDefault(byDefault)
{
}

bool KeptChoice::value() const
{
    // The words the program writes and their usual spellings by hand; any other text is a damaged file.
    const QString kept = file.read(key).value(key);
    if (kept == QLatin1String("true") || kept == QLatin1String("TRUE") || kept == QLatin1String("1"))
        return true;
    if (kept == QLatin1String("false") || kept == QLatin1String("FALSE") || kept == QLatin1String("0"))
        return false;
    return byDefault;
}

void KeptChoice::keep(bool chosen)
{
    file.keep({{key, chosen ? QStringLiteral("true") : QStringLiteral("false")}});
}
