// SPDX-License-Identifier: GPL-3.0-or-later
// The module's eight LEDs drawn in the window, so the program teaches without the board too.
#pragma once

#include <QPixmap>
#include <QRectF>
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
    // The width of an LED's outline, and the room it takes around the LED.
    static constexpr qreal outline = 1.5;

    QRectF ledArea(int bit) const;
    QRectF imageArea(int bit) const; // with the outline
    QPixmap ledImage(bool lit, qreal diameter) const;

    std::uint8_t shown = 0; // the real module cannot be read, so the screen starts dark
};
