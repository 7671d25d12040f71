// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings of the pupil's PC, which decide how typed numbers are read.
#pragma once

#include <QLocale>

// Set up for France: a decimal comma.
inline const QLocale frenchLocale(QLocale::French, QLocale::France);
