// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows-1252 character as the pupil can read it, even where the character itself shows nothing.
#pragma once

#include <QString>

// The character at a code, or its name where it prints as nothing visible (32 is "espace");
// empty where the code page has no character, as for the control codes.
QString characterName(int code);
