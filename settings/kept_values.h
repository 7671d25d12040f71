// SPDX-License-Identifier: GPL-3.0-or-later
// Values the teacher and the pupils leave for the next start, kept in the settings file beside its other keys.
#pragma once

#include "settings_file.h"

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
    // unreadable, damaged, too large or no regular file. A line that cannot be read costs that line only.
    // A file too large to be read is said once.
    QHash<QString, QString> read(const QString& prefix) const;
    // Sets these keys and leaves the file's other lines as they are, as another program on the same
    // account may have left them a moment ago. Where the file is no regular file, too large or cannot be
    // written, nothing is kept, and the caller is told once.
    void keep(const QHash<QString, QString>& values);

    // What to write, given the values the file holds now under the keys that start with the prefix.
    using Decide = std::function<QHash<QString, QString>(const QHash<QString, QString>& keptNow)>;
    // Reads those values again under the lock every program takes to write the file, so that none
    // writes in between, and keeps what decide returns from them, as keep does. decide is called once,
    // with no values where the file cannot be read; what it returns then is not kept, and the caller is
    // told once.
    void update(const QString& prefix, const Decide& decide);

    // The system calls a write goes through; the tests make each step fail in turn.
    void writeThrough(SettingsDisk steps) { disk = std::move(steps); }

private:
    // Once: the first reason is the one the teacher acts on.
    void tell(const QString& why) const;

    QString settingsFile;
    QString whatIsKept;
    CannotKeep cannotKeep;
    SettingsDisk disk = SettingsDisk::real();
    mutable bool told = false;
};
