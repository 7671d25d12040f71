// SPDX-License-Identifier: GPL-3.0-or-later
// Values the teacher and the pupils leave for the next start, kept in the settings file beside its other keys.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

class KeptValues {
public:
    // Told why, in French for the status line, the first time the values cannot be kept for the next start.
    using CannotKeep = std::function<void(const QString& why)>;

    // An empty file name keeps nothing, as in the tests that do not ask for it. whatIsKept opens the
    // sentence that says so: "Choix gardé pour cette fois seulement".
    KeptValues(QString settingsFile, QString whatIsKept, CannotKeep cannotKeep = {});

    // The values whose keys start with prefix, by their whole key; none where the file is missing,
    // unreadable, damaged or no regular file.
    QHash<QString, QString> read(const QString& prefix) const;
    // Sets these keys and leaves the file's others as they are. Where the file is no regular file or
    // cannot be written, nothing is kept, and the caller is told once.
    void keep(const QHash<QString, QString>& values);

private:
    QString settingsFile;
    QString whatIsKept;
    CannotKeep cannotKeep;
    bool told = false;
};
