// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the window, one row each: place in twips as the design gives it, caption, font,
// colours, panel, place in the tab order and purpose for screen readers.
#pragma once

#include "form1_controls.h"
#include "look.h"

#include <QColor>
#include <QFlags>
#include <QList>
#include <QRect>
#include <QString>
#include <variant>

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

// The panels of the activities: a mode button shows its own, efface hides them all. A control
// outside every panel is never hidden by efface.
enum class Panel {
    None = 0,
    Numeration = 1,
    Counting = 2,
    Chaser = 4,
    Codes = 8,
    Game = 16,         // "Règles du jeu" and "Départ", shown by "Jeu"
    GameProgress = 32, // shown one by one as the game goes on
    Modes = 64,        // the mode buttons, hidden during a game
    Band = 128,        // the on-screen module's band: open during a sequence, as is "FIN"
};
using Panels = QFlags<Panel>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Panels)

// Which member of Form1Controls a row fills, and so which kind of widget it builds.
template <typename Widget>
using Member = Widget* Form1Controls::*;
struct PauseOption {
    int index; // Option1[index]
};
using ControlSlot = std::variant<Member<QLabel>, Member<QPushButton>, Member<QLineEdit>, Member<QPlainTextEdit>,
                                 Member<QCheckBox>, Member<LedStrip>, PauseOption>;

struct ControlRow {
    ControlSlot slot;
    QString name; // its objectName, as the design names it
    // The texts in French, translated in context "Form1" where the control is built.
    const char* text = "";
    QRect twips; // left, top, width, height
    FontRow font;
    Panels panels = Panel::None;
    int tabPlace = 0; // Tab walks the controls in rising order; 0 takes no place
    Settings settings = Setting::Plain;
    QColor background;
    QColor textColour;
    // What a control without a caption of its own is for: a screen reader reads it as its name.
    const char* purpose = nullptr;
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
inline constexpr int bandTwips = 1860;
// Whether a control lies in the band, outside the design's layout.
inline bool inBand(const QRect& pixels)
{
    return pixels.top() >= toPixels(clientTwips.height());
}

const QList<ControlRow>& layoutTable();
