// SPDX-License-Identifier: GPL-3.0-or-later
// The module's LEDs in a window of their own, as large as a projector or a whiteboard shows them.
#pragma once

#include <QWidget>

class LedStrip;

class LedWindow : public QWidget {
    Q_OBJECT
public:
    explicit LedWindow(QWidget* parent = nullptr);

    LedStrip* leds() const { return strip; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LedStrip* strip;
};
