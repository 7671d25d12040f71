// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_values.h"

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

    // Without its copy, the file's other settings would be lost at the next write; a damaged copy reads as nothing.
    bool isReadable() const { return made && settings->status() == QSettings::NoError; }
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

KeptValues::KeptValues(QString settingsFile, QString whatIsKept, CannotKeep cannotKeep)
    : settingsFile(std::move(settingsFile))
    , whatIsKept(std::move(whatIsKept))
    , cannotKeep(std::move(cannotKeep))
{
}

QHash<QString, QString> KeptValues::read(const QString& prefix) const
{
    QHash<QString, QString> values;
    if (settingsFile.isEmpty())
        return values;
    const SettingsRead read = readSettingsFile(settingsFile);
    if (read.access != SettingsAccess::Done)
        return values;
    ScratchSettings settings(read.contents);
    if (!settings.isReadable())
        return values;
    for (const QString& key : settings->allKeys()) {
        if (key.startsWith(prefix))
            values.insert(key, settings->value(key).toString());
    }
    return values;
}

void KeptValues::keep(const QHash<QString, QString>& values)
{
    if (settingsFile.isEmpty())
        return;
    // The file's other settings are kept as they are: it is read again and written whole.
    const SettingsRead read = readSettingsFile(settingsFile);
    SettingsAccess access = read.access;
    if (access == SettingsAccess::Done) {
        ScratchSettings settings(read.contents);
        for (auto value = values.begin(); value != values.end(); ++value)
            settings->setValue(value.key(), value.value());
        const std::optional<QByteArray> contents = settings.contents();
        access = contents ? writeSettingsFile(settingsFile, *contents) : SettingsAccess::Failed;
    }
    if (access == SettingsAccess::Done || told)
        return;
    told = true;
    const QString why = access == SettingsAccess::NotARegularFile
        ? QStringLiteral("%1 pour cette fois seulement : %2 n'est pas un fichier ordinaire.")
        : QStringLiteral("%1 pour cette fois seulement : %2 ne peut pas être écrit.");
    if (cannotKeep)
        cannotKeep(why.arg(whatIsKept, settingsFile));
}
