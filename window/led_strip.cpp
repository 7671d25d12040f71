// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_strip.h"

#include "led_strip_accessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QtMath>

LedStrip::LedStrip(QWidget* parent)
    : QWidget(parent)
{
    // Runs before anything asks for the strip's accessible interface; the install itself happens
    // only once per program.
    installLedStripAccessibility();
    setAccessibleName(QStringLiteral("Voyants"));
    // shown is already 0, so nothing is repainted here, but the accessible description "00000000,
    // 0" is set at once.
    setValue(0);
}

void LedStrip::setValue(std::uint8_t value)
{
    // XOR keeps only the bits that differ: going from 0b0011 to 0b0110 gives 0b0101, so bits 0 and
    // 2 are repainted.
    const unsigned changedBits = shown ^ value;
    shown = value;
    // Eight binary digits padded with zeros, then the decimal value: 5 reads "00000101, 5".
    const QString reading = QStringLiteral("%1, %2").arg(value, 8, 2, QLatin1Char('0')).arg(value);
    setAccessibleDescription(reading);
    QAccessibleValueChangeEvent changed(this, reading);
    QAccessible::updateAccessibility(&changed);
    // Only the LEDs that change are repainted: two of them at each step of a chaser.
    for (int bit = 0; bit < 8; ++bit) {
        if (changedBits & (1u << bit))
            update(imageArea(bit).toAlignedRect());
    }
}

QRectF LedStrip::ledArea(int bit) const
{
    const qreal slot = width() / 8.0;
    // Each LED takes 70% of its eighth of the width, but no more than the height left once a line
    // of the weight's text and 4 pixels are set aside.
    const qreal diameter = std::min(slot * 0.7, height() - fontMetrics().height() - 4.0);
    // Slot 0 holds bit 7: with a width of 800, bit 7 is centred at 50 and bit 0 at 750.
    const qreal centreX = slot * (7 - bit) + slot / 2;
    return {centreX - diameter / 2, 1, diameter, diameter};
}

QRectF LedStrip::imageArea(int bit) const
{
    // The pen is centred on the ellipse's edge, so its outline reaches past the LED's circle; this
    // area keeps that outline inside the repainted rectangle.
    return ledArea(bit).adjusted(-outline, -outline, outline, outline);
}

QPixmap LedStrip::ledImage(bool lit, qreal diameter) const
{
    // Drawn once per look, size and screen density: a gradient costs far more than a copy.
    const qreal ratio = devicePixelRatioF();
    // The key holds everything the image depends on, so a change of size or screen draws a new
    // image rather than reusing a wrong one.
    const QString key = QStringLiteral("voyantix-led-%1-%2-%3").arg(lit).arg(diameter).arg(ratio);
    QPixmap image;
    if (QPixmapCache::find(key, &image))
        return image;
    // The side is in device pixels, rounded up so the outline at the far edge is not cut off.
    const int side = qCeil((diameter + 2 * outline) * ratio);
    image = QPixmap(side, side);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF led(outline, outline, diameter, diameter);
    // The centre is moved up and to the left by a sixth of the diameter, which gives the lens a
    // highlight.
    QRadialGradient glow(led.center() - QPointF(diameter / 6, diameter / 6), diameter / 1.6);
    glow.setColorAt(0, lit ? QColor(255, 190, 170) : QColor(150, 90, 85));
    glow.setColorAt(0.4, lit ? QColor(240, 20, 20) : QColor(110, 40, 40));
    glow.setColorAt(1, lit ? QColor(170, 0, 0) : QColor(60, 20, 20));
    painter.setPen(QPen(QColor(60, 40, 30), outline));
    painter.setBrush(glow);
    painter.drawEllipse(led);
    painter.end();
    QPixmapCache::insert(key, image);
    return image;
}

void LedStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal slot = width() / 8.0;
    const qreal textHeight = fontMetrics().height();
    for (int bit = 7; bit >= 0; --bit) {
        const QRectF led = ledArea(bit);
        // Only the LEDs whose image meets the area being repainted are drawn again.
        if (event->rect().intersects(imageArea(bit).toAlignedRect()))
            painter.drawPixmap(imageArea(bit).topLeft(), ledImage(shown & (1u << bit), led.width()));
        const QRectF weight(led.center().x() - slot / 2, led.bottom() + 2, slot, textHeight);
        if (event->rect().intersects(weight.toAlignedRect()))
            painter.drawText(weight, Qt::AlignCenter, QString::number(1u << bit));
    }
}
