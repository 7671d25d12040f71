// SPDX-License-Identifier: GPL-3.0-or-later
// A yes-or-no choice of the teacher, kept in a settings file for the next start.
#pragma once

#include <QString>

class KeptChoice {
public:
    // An empty file name keeps nothing, as in the tests that do not ask for it.
    KeptChoice(QString settingsFile, QString key, bool byDefault);

    // The choice last kept; the default where the file is missing, unreadable or damaged.
    bool value() const;
    void keep(bool chosen) const;

private:
    QString settingsFile;
    QString key;
    bool byDefault;
};
