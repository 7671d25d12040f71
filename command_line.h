// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: its options, its help, and what it refuses.
#pragma once

#include "language.h"

#include <QStringList>

enum class QtOptions {
    StillThere, // before QApplication: its options are known, and answered without a display
    TakenOut,   // after: whatever Qt did not take is refused
};

// Returns only when the window is to start: otherwise prints the help or the version and exits with 0,
// or prints what is wrong and exits with 1. Needs a QCoreApplication for Qt's French texts. Before
// QApplication, also refuses a style sheet Qt could not read whole, and a start where Qt would find no
// platform plugin or no display to open the window on.
void readCommandLine(const QStringList& arguments, QtOptions qtOptions);
// The language of --lang, or the desktop's without it or with a code it does not take, which readCommandLine
// then refuses in the desktop's language.
Language chosenLanguage(const QStringList& arguments);
