// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the window, one row each, in twips as the design of the window gives them.
#pragma once

#include <QColor>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

enum class Kind { Label, Button, TextBox, RulesBox, Option, Leds, CheckBox };

// A font of its own; an empty family means the window's font.
struct FontRow {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
};

enum class Setting {
    Plain = 0,
    Centred = 1,
    WordWrap = 2,
    AutoSize = 4,   // the label grows in height to hold all its lines
    Graphical = 8,  // a button painted in its background, or the system's 3-D light colour
    Opaque = 16,    // a label painted in its background instead of showing the window through
    FullWidth = 32, // a text box whose text may use the whole width inside its frame
};
using Settings = QFlags<Setting>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Settings)

struct ControlRow {
    QString name;
    Kind kind;
    QString text;
    QRect twips; // left, top, width, height
    FontRow font;
    Settings settings = Setting::Plain;
    QColor background;
    QColor textColour;
};

inline constexpr int twipsPerPixel = 15;
constexpr int toPixels(int twips)
{
    return (twips * 2 + twipsPerPixel) / (2 * twipsPerPixel);
}
constexpr QRect toPixels(const QRect& twips)
{
    return {toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()), toPixels(twips.height())};
}

// The client area of the design, and under it the band of the on-screen module.
inline constexpr QSize clientTwips{10008, 6732};
inline constexpr int bandTwips = 1500;
// Whether a control lies in the band, outside the design's layout.
inline bool inBand(const QRect& pixels)
{
    return pixels.top() >= toPixels(clientTwips.height());
}

inline const QColor windowColour{255, 224, 192};
inline constexpr FontRow windowFont{"Comic Sans MS", 7.8, false};

const QList<ControlRow>& layoutTable();

// What each control without a caption of its own is for: a screen reader reads it as the control's name.
const QHash<QString, QString>& purposes();

// The order in which Tab walks the controls: the design's, then the band's.
const QStringList& tabOrder();
