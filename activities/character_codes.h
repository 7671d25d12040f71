// SPDX-License-Identifier: GPL-3.0-or-later
// "Code A.S.C.I.I.": the codes of the letters of a first name, shown on screen only.
#pragma once

#include <QString>

// A blank before each code, in decimal: "Léa" gives " 76 233 97".
QString codesCaption(const QString& name);
