// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same in each of its windows whatever the desktop: style, fonts and colours.
#pragma once

#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

// A font of its own; an empty family means the window's font.
struct FontRow {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
};

inline const QColor windowColour{255, 224, 192};
inline constexpr FontRow windowFont{"Comic Sans MS", 7.8, false};

QFont fontFor(const FontRow& row);
// The program's colour and font, for each of its windows.
void setWindowLook(QWidget* window);

void setUpAppearance(QApplication& app);
