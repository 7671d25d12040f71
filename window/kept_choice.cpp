// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_choice.h"

#include <QSettings>

KeptChoice::KeptChoice(QString settingsFile, QString key, bool byDefault)
    : settingsFile(std::move(settingsFile))
    , key(std::move(key))
    , byDefault(byDefault)
{
}

bool KeptChoice::value() const
{
    if (settingsFile.isEmpty())
        return byDefault;
    const QSettings settings(settingsFile, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return byDefault;
    // Only the two words the program writes count: any other text is a damaged file.
    const QString kept = settings.value(key).toString();
    if (kept == QLatin1String("true") || kept == QLatin1String("false"))
        return kept == QLatin1String("true");
    return byDefault;
}

void KeptChoice::keep(bool chosen) const
{
    if (settingsFile.isEmpty())
        return;
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(key, chosen);
}
