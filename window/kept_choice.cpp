// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_choice.h"

#include "settings_file.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryFile>
#include <optional>

namespace {

// QSettings reads and writes the text on a private copy, never at the settings path: it would open
// whatever the path names, and replace it by a rename.
class ScratchSettings {
public:
    explicit ScratchSettings(const QByteArray& contents)
    {
        made = copy.open() && copy.write(contents) == contents.size();
        copy.close();
        settings.emplace(copy.fileName(), QSettings::IniFormat);
    }

    // Without its copy, the file's other settings would be lost at the next write.
    bool wasMade() const { return made; }
    QSettings* operator->() { return &*settings; }

    std::optional<QByteArray> contents()
    {
        settings->sync();
        QFile written(copy.fileName());
        if (!made || !written.open(QIODevice::ReadOnly))
            return std::nullopt;
        return written.readAll();
    }

private:
    QTemporaryFile copy;
    bool made = false;
    std::optional<QSettings> settings;
};

} // namespace

KeptChoice::KeptChoice(QString settingsFile, QString key, bool byDefault, CannotKeep cannotKeep)
    : settingsFile(std::move(settingsFile))
    , key(std::move(key))
    , byDefault(byDefault)
    , cannotKeep(std::move(cannotKeep))
{
}

bool KeptChoice::value() const
{
    if (settingsFile.isEmpty())
        return byDefault;
    const SettingsRead read = readSettingsFile(settingsFile);
    if (read.access != SettingsAccess::Done)
        return byDefault;
    ScratchSettings settings(read.contents);
    if (!settings.wasMade() || settings->status() != QSettings::NoError)
        return byDefault;
    // The words the program writes and their usual spellings by hand; any other text is a damaged file.
    const QString kept = settings->value(key).toString();
    if (kept == QLatin1String("true") || kept == QLatin1String("TRUE") || kept == QLatin1String("1"))
        return true;
    if (kept == QLatin1String("false") || kept == QLatin1String("FALSE") || kept == QLatin1String("0"))
        return false;
    return byDefault;
}

void KeptChoice::keep(bool chosen)
{
    if (settingsFile.isEmpty())
        return;
    // The file's other settings are kept as they are: it is read again and written whole.
    const SettingsRead read = readSettingsFile(settingsFile);
    SettingsAccess access = read.access;
    if (access == SettingsAccess::Done) {
        ScratchSettings settings(read.contents);
        settings->setValue(key, chosen);
        const std::optional<QByteArray> contents = settings.contents();
        access = contents ? writeSettingsFile(settingsFile, *contents) : SettingsAccess::Failed;
    }
    if (access == SettingsAccess::Done || told)
        return;
    told = true;
    const QString why = access == SettingsAccess::NotARegularFile
        ? QStringLiteral("Choix gardé pour cette fois seulement : %1 n'est pas un fichier ordinaire.")
        : QStringLiteral("Choix gardé pour cette fois seulement : %1 ne peut pas être écrit.");
    if (cannotKeep)
        cannotKeep(why.arg(settingsFile));
}
