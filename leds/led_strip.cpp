// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_strip.h"

#include "led_columns.h"
#include "spoken_text.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QtMath>

namespace {

// One LED, drawn as vectors at the size it is shown, so it stays sharp at any size.
void paintLed(QPainter& painter, const QRectF& led, bool lit, qreal outline)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal diameter = led.width();
    QRadialGradient glow(led.center() - QPointF(diameter / 6, diameter / 6), diameter / 1.6);
    glow.setColorAt(0, lit ? QColor(255, 190, 170) : QColor(150, 90, 85));
    glow.setColorAt(0.4, lit ? QColor(240, 20, 20) : QColor(110, 40, 40));
    glow.setColorAt(1, lit ? QColor(170, 0, 0) : QColor(60, 20, 20));
    painter.setPen(QPen(QColor(60, 40, 30), outline));
    painter.setBrush(glow);
    painter.drawEllipse(led);
}

// Tells assistive technology that the LED of a bit went on or off, or took the keys: the LEDs are
// the strip's accessible children in reading order, bit 7 first.
void announceLedChange(LedStrip* strip, int bit)
{
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent changed(strip, checked);
    changed.setChild(columnOf(bit));
    QAccessible::updateAccessibility(&changed);
}

void announceLedFocus(LedStrip* strip, int bit)
{
    QAccessibleEvent focus(strip, QAccessible::Focus);
    focus.setChild(columnOf(bit));
    QAccessible::updateAccessibility(&focus);
}

} // namespace

LedStrip::LedStrip(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Voyants"));
    // Reached with Tab; a click switches an LED without taking the focus from where the pupil types.
    setFocusPolicy(Qt::TabFocus);
    setValue(0);
    setSwitchable(true);
}

void LedStrip::setSwitchable(bool switchable)
{
    if (switchable) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(tr("Cliquer pour allumer ou éteindre"));
    } else {
        unsetCursor();
        setToolTip({});
    }
}

QString LedStrip::ledName(int bit, bool lit)
{
    return tr("%1, %2").arg(1u << bit).arg(lit ? tr("allumé") : tr("éteint"));
}

void LedStrip::setValue(std::uint8_t value)
{
    const unsigned changedBits = shown ^ value;
    shown = value;
    showReading();
    if (changedBits)
        emit readingChanged(reading());
    // Only the LEDs that change are repainted: two of them at each step of a chaser.
    for (int bit = 0; bit < ledCount; ++bit) {
        if (changedBits & (1u << bit)) {
            update(imageArea(bit).toAlignedRect());
            announceLedChange(this, bit);
        }
    }
}

void LedStrip::setRows(int rows)
{
    if (rows == rowCount)
        return;
    rowCount = rows;
    updateGeometry();
    update();
}

QRect LedStrip::slotArea(int bit) const
{
    // Whole pixels shared out, so that no two places overlap and a click always falls in one.
    const LedPlace place = placeOf(bit, rowCount);
    const int perRow = ledsPerRow(rowCount);
    const int left = width() * place.column / perRow;
    const int top = height() * place.row / rowCount;
    return QRect(QPoint(left, top),
                 QPoint(width() * (place.column + 1) / perRow - 1, height() * (place.row + 1) / rowCount - 1));
}

QString LedStrip::reading() const
{
    const QString bits = QStringLiteral("%1").arg(shown, 8, 2, QLatin1Char('0'));
    return numberSpoken ? QStringLiteral("%1, %2").arg(bits).arg(shown) : bits;
}

void LedStrip::setNumberSpoken(bool spoken)
{
    numberSpoken = spoken;
    showReading();
}

void LedStrip::showReading()
{
    const QString now = spokenText(reading());
    setAccessibleDescription(now);
    QAccessibleValueChangeEvent changed(this, now);
    QAccessible::updateAccessibility(&changed);
}

qreal LedStrip::ledDiameter(const QSizeF& area, int rows, int weightHeight)
{
    return std::min(area.width() / ledsPerRow(rows) * shareOfSlot(rows), area.height() / rows - weightHeight - 4.0);
}

QRectF LedStrip::ledArea(int bit) const
{
    const LedPlace place = placeOf(bit, rowCount);
    const qreal slot = width() / qreal(ledsPerRow(rowCount));
    const qreal rowHeight = height() / qreal(rowCount);
    const int textHeight = fontMetrics().height();
    const qreal diameter = ledDiameter(size(), rowCount, textHeight);
    // The LED and its weight stand in the middle of their row's height.
    const qreal top = rowHeight * place.row + std::max(1.0, (rowHeight - diameter - 2 - textHeight) / 2);
    const qreal centreX = slot * place.column + slot / 2;
    return {centreX - diameter / 2, top, diameter, diameter};
}

QRectF LedStrip::weightArea(int bit) const
{
    const qreal slot = width() / qreal(ledsPerRow(rowCount));
    const QRectF led = ledArea(bit);
    return {led.center().x() - slot / 2, led.bottom() + 2, slot, qreal(fontMetrics().height())};
}

int LedStrip::heightForWidth(int width) const
{
    return heightFor(width, rowCount, fontMetrics().height());
}

int LedStrip::heightFor(int width, int rows, int weightHeight)
{
    return rows * qCeil(width / qreal(ledsPerRow(rows)) * shareOfSlot(rows) + weightHeight + 4 + 2 * outline);
}

QRectF LedStrip::imageArea(int bit) const
{
    return ledArea(bit).adjusted(-outline, -outline, outline, outline);
}

QPixmap LedStrip::ledImage(bool lit, qreal diameter) const
{
    // Drawn once per look, size and screen density: a gradient costs far more than a copy.
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("voyantix-led-%1-%2-%3").arg(lit).arg(diameter).arg(ratio);
    QPixmap image;
    if (QPixmapCache::find(key, &image))
        return image;
    const int side = qCeil((diameter + 2 * outline) * ratio);
    image = QPixmap(side, side);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintLed(painter, QRectF(outline, outline, diameter, diameter), lit, outline);
    painter.end();
    QPixmapCache::insert(key, image);
    return image;
}

void LedStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (int bit = ledCount - 1; bit >= 0; --bit) {
        const QRectF led = ledArea(bit);
        const bool lit = shown & (1u << bit);
        if (event->rect().intersects(imageArea(bit).toAlignedRect())) {
            if (led.width() > largestCachedDiameter)
                paintLed(painter, led, lit, outline);
            else
                painter.drawPixmap(imageArea(bit).topLeft(), ledImage(lit, led.width()));
        }
        const QRectF weight = weightArea(bit);
        if (event->rect().intersects(weight.toAlignedRect())) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(weight, Qt::AlignCenter, QString::number(1u << bit));
        }
    }
    if (showsFocusFrame()) {
        // The LED that Space switches, framed as the style frames a focused control.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(palette().color(QPalette::Highlight), std::max(2.0, width() / qreal(ledsPerRow(rowCount)) / 30)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(slotArea(keyBit)).adjusted(2, 1, -2, -1), 6, 6);
    }
}

void LedStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int bit = 0; bit < ledCount; ++bit) {
        if (slotArea(bit).contains(event->position().toPoint()))
            emit switchAsked(bit);
    }
}

void LedStrip::keyPressEvent(QKeyEvent* event)
{
    int bit = keyBit;
    switch (event->key()) {
    case Qt::Key_Left:
        bit = std::min(keyBit + 1, ledCount - 1);
        break;
    case Qt::Key_Right:
        bit = std::max(keyBit - 1, 0);
        break;
    // In two rows, up and down move to the LED over or under, as on the micro:bit.
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (rowCount == 1)
            return QWidget::keyPressEvent(event);
        const int next = keyBit + (event->key() == Qt::Key_Up ? 1 : -1) * ledsPerRow(rowCount);
        if (next >= 0 && next < ledCount)
            bit = next;
        break;
    }
    case Qt::Key_Home:
        bit = ledCount - 1;
        break;
    case Qt::Key_End:
        bit = 0;
        break;
    case Qt::Key_Space:
        break;
    default:
        // F11 and Escape belong to the window: they show no frame.
        return QWidget::keyPressEvent(event);
    }
    useKeys();
    if (event->key() == Qt::Key_Space)
        emit switchAsked(keyBit);
    else
        moveKeyTo(bit);
}

void LedStrip::moveKeyTo(int bit)
{
    update(slotArea(keyBit));
    keyBit = bit;
    update(slotArea(keyBit));
    announceLedFocus(this, keyBit);
}

void LedStrip::useKeys()
{
    keysUsed = true;
    update(slotArea(keyBit));
}

void LedStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        keysUsed = true;
    update(slotArea(keyBit));
    announceLedFocus(this, keyBit);
}

void LedStrip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Another window in front keeps the keys' frame for the return; the focus given to another control does not.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keysUsed = false;
    update(slotArea(keyBit));
}

void LedStrip::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A window opened again starts as a new one, without the frame.
    keysUsed = false;
}
