// SPDX-License-Identifier: GPL-3.0-or-later
// The module's eight LEDs drawn in the window, so the program teaches without the board too.
#pragma once

#include <QWidget>
#include <cstdint>

class LedStrip : public QWidget {
    Q_OBJECT
public:
    explicit LedStrip(QWidget* parent = nullptr);

    // Lights the LEDs of the set bits, bit 7 at the left as a binary number is read.
    void setValue(std::uint8_t value);
    std::uint8_t value() const { return shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint8_t shown = 0; // the real module cannot be read, so the screen starts dark
};
