// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_values.h"

#include "settings_text.h"

#include <QCoreApplication>
#include <cerrno>
#include <utility>

namespace {

// The same words from every KeptValues of the program, so that the status line says them once.
QString tooLarge(const QString& settingsFile)
{
    // The size limit is shown in whole mebibytes, rounded down by the integer division.
    return QCoreApplication::translate("KeptValues",
                                       "Réglages par défaut : %1 dépasse %2 Mio, il n'est ni lu ni modifié.")
        .arg(settingsFile)
        .arg(largestSettingsFile / (1024 * 1024));
}

} // namespace

KeptValues::KeptValues(QString settingsFile, QString whatIsKept, CannotKeep cannotKeep)
    : settingsFile(std::move(settingsFile))
    , whatIsKept(std::move(whatIsKept))
    , cannotKeep(std::move(cannotKeep))
{
}

QHash<QString, QString> KeptValues::read(const QString& prefix) const
{
    if (settingsFile.isEmpty())
        return {};
    const SettingsRead read = readSettingsFile(settingsFile);
    // Only a file too large is reported; any other failure to read gives no values, silently.
    if (read.access == SettingsAccess::TooLarge)
        tell(tooLarge(settingsFile));
    if (read.access != SettingsAccess::Done)
        return {};
    return SettingsText(read.contents).values(prefix);
}

void KeptValues::keep(const QHash<QString, QString>& values)
{
    // The current values are ignored: the given ones are set as they are, under no prefix.
    update(QString(), [&](const QHash<QString, QString>&) { return values; });
}

void KeptValues::update(const QString& prefix, const Decide& decide)
{
    // With no file, decide still runs on no values, so callers get the same call, but nothing is
    // written or told.
    if (settingsFile.isEmpty()) {
        decide({});
        return;
    }
    bool decided = false;
    bool toWrite = false;
    const SettingsWrite written = changeSettingsFile(
        settingsFile,
        [&](const QByteArray& now) -> std::optional<QByteArray> {
            decided = true;
            SettingsText text(now);
            const QHash<QString, QString> values = decide(text.values(prefix));
            // An empty answer means nothing to change, so a failed write is then not worth
            // telling.
            toWrite = !values.isEmpty();
            for (auto value = values.begin(); value != values.end(); ++value)
                text.set(value.key(), value.value());
            return text.text();
        },
        disk);
    // When changeSettingsFile never ran the callback, decide runs on no values, only to learn
    // whether anything was meant to be written.
    if (!decided)
        toWrite = !decide({}).isEmpty();
    if (written.access == SettingsAccess::Done || !toWrite)
        return;
    // Past this point a write failed with values to keep: the reason picks the sentence, with a
    // full disk or quota told apart from other errors.
    if (written.access == SettingsAccess::TooLarge)
        tell(tooLarge(settingsFile));
    else if (written.access == SettingsAccess::NotARegularFile)
        tell(QCoreApplication::translate("KeptValues",
                                         "%1 pour cette fois seulement : %2 n'est pas un fichier ordinaire.")
                 .arg(whatIsKept, settingsFile));
    else if (written.error == ENOSPC || written.error == EDQUOT)
        tell(QCoreApplication::translate(
                 "KeptValues", "%1 pour cette fois seulement : le disque est plein, %2 ne peut pas être écrit.")
                 .arg(whatIsKept, settingsFile));
    else
        tell(QCoreApplication::translate("KeptValues", "%1 pour cette fois seulement : %2 ne peut pas être écrit.")
                 .arg(whatIsKept, settingsFile));
}

void KeptValues::tell(const QString& why) const
{
    // Only the first reason is passed on, once for the life of this object, and only when a
    // handler was given.
    if (std::exchange(told, true))
        return;
    if (cannotKeep)
        cannotKeep(why);
}
