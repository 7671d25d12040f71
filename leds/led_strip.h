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

    // The LEDs in one row of eight, or in two rows of four where that makes them larger, as in the window for
    // the class.
    void setRows(int rows);
    int rows() const { return rowCount; }

    // The whole place of a bit's LED and weight, the area a click or a finger switches; the places tile the strip.
    QRect slotArea(int bit) const;
    // Where the LED of a bit is drawn, and its weight under it.
    QRectF ledArea(int bit) const;
    QRectF weightArea(int bit) const;
    // The height at which the width alone bounds the LEDs, their outline and weights included.
    int heightForWidth(int width) const override;
    // The same for LEDs in rows with weights of that height, and the diameter an LED gets in an area.
    static int heightFor(int width, int rows, int weightHeight);
    static qreal ledDiameter(const QSizeF& area, int rows, int weightHeight);
    // The LED that the arrow keys have reached, which Space switches.
    int focusedBit() const { return keyBit; }
    // The LED the keys reached is framed only once the keyboard is used on the strip: a click or a window
    // coming to the front leaves no frame, which on a projector would look like a fault.
    bool showsFocusFrame() const { return hasFocus() && keysUsed; }

    // Whether the LEDs show that a click switches them: a pointing hand and a tip, not while a sequence plays.
    void setSwitchable(bool switchable);

    // What assistive technology reads of one LED: its weight and whether it is lit.
    static QString ledName(int bit, bool lit);

    // What a screen reader says of the LEDs: "00001100, 12", or only the bits while the
    // number is not to be spoken, in a word game where it would give the answer away.
    QString reading() const;
    void setNumberSpoken(bool spoken);

signals:
    // The pupil asks to switch the LED of a bit; the strip itself only shows what is written.
    void switchAsked(int bit);
    // The LEDs changed; not sent when the reading only drops or takes back the number.
    void readingChanged(const QString& reading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The width of an LED's outline, and the room it takes around the LED.
    static constexpr qreal outline = 1.5;
    // Larger LEDs, as in the window for the class, are drawn straight: their images would crowd the cache.
    static constexpr qreal largestCachedDiameter = 64;

    // An LED's diameter in its place's width. Four to a row, a fifth of the width between two still keeps them apart.
    static constexpr qreal shareOfSlot(int rows) { return rows == 1 ? 0.7 : 0.8; }

    QRectF imageArea(int bit) const; // with the outline
    QPixmap ledImage(bool lit, qreal diameter) const;
    void moveKeyTo(int bit);
    void useKeys();
    void showReading();

    std::uint8_t shown = 0; // the real module cannot be read, so the screen starts dark
    int keyBit = 7;         // the keys start at the left, where reading starts
    int rowCount = 1;
    bool numberSpoken = true;
    bool keysUsed = false;
};
