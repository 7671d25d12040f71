// SPDX-License-Identifier: GPL-3.0-or-later
// The module's LEDs in a window of their own, as large as a projector or a whiteboard shows them.
#pragma once

#include <QWidget>

class LedStrip;
class Module_DLL;
class QLabel;

class LedWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the byte the module keeps, and each byte written from now on.
    explicit LedWindow(const Module_DLL& module, QWidget* parent = nullptr);

    LedStrip* leds() const { return strip; }
    // The text under the LEDs, hidden while it is empty.
    QLabel* caption() const { return legend; }

    // A text in large type under the LEDs, read from the back of the class; lines apart with "\n".
    // Empty, it hides and the LEDs take its room.
    void setCaption(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Shares the window between the LEDs and the caption, and sizes their type.
    void arrange();

    LedStrip* strip;
    QLabel* legend;
};
