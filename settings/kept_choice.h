// SPDX-License-Identifier: GPL-3.0-or-later
// A yes-or-no choice of the teacher, kept in a settings file for the next start.
#pragma once

#include "kept_values.h"

class KeptChoice {
public:
    using CannotKeep = KeptValues::CannotKeep;

    // An empty file name keeps nothing, as in the tests that do not ask for it.
    KeptChoice(QString settingsFile, QString key, bool byDefault, CannotKeep cannotKeep = {});

    // The choice last kept; the default where the file is missing, unreadable, damaged, too large or no
    // regular file.
    bool value() const;
    // Where the file is no regular file or cannot be written, the choice holds for this run only.
    void keep(bool chosen);

private:
    KeptValues file;
    QString key;
    bool byDefault;
};
