// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given to say for a text on screen: bits said one digit at a time.
#pragma once

#include <QString>

// shown with each run of eight bits spaced out, "10000000" as "1 0 0 0 0 0 0 0": a French voice reads
// the run as one number ("dix millions") or in pairs, and the pupil could not answer by ear.
QString spokenText(const QString& shown);
