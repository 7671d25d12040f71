// SPDX-License-Identifier: GPL-3.0-or-later
// The module's LEDs in a window of their own, as large as a projector or a whiteboard shows them.
#pragma once

#include <QWidget>

class LedStrip;
class Module_DLL;

class LedWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the byte the module keeps, and each byte written from now on.
    explicit LedWindow(const Module_DLL& module, QWidget* parent = nullptr);

    LedStrip* leds() const { return strip; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LedStrip* strip;
};
