// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_strip.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QRadialGradient>

namespace {

// What assistive technology gets of the LEDs: a read-only text whose value is the byte shown.
class AccessibleLedStrip : public QAccessibleWidget {
public:
    explicit AccessibleLedStrip(QWidget* strip)
        : QAccessibleWidget(strip, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return QAccessibleWidget::text(kind == QAccessible::Value ? QAccessible::Description : kind);
    }
};

QAccessibleInterface* accessibleLedStrip(const QString& className, QObject* object)
{
    if (className == QLatin1String(LedStrip::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleLedStrip(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

LedStrip::LedStrip(QWidget* parent)
    : QWidget(parent)
{
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(accessibleLedStrip), true);
    setAccessibleName(QStringLiteral("Voyants"));
    setValue(0);
}

void LedStrip::setValue(std::uint8_t value)
{
    shown = value;
    const QString reading = QStringLiteral("%1, %2").arg(value, 8, 2, QLatin1Char('0')).arg(value);
    setAccessibleDescription(reading);
    QAccessibleValueChangeEvent changed(this, reading);
    QAccessible::updateAccessibility(&changed);
    update();
}

void LedStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal slot = width() / 8.0;
    const qreal textHeight = fontMetrics().height();
    const qreal diameter = std::min(slot * 0.7, height() - textHeight - 4);
    for (int bit = 7; bit >= 0; --bit) {
        const qreal centreX = slot * (7 - bit) + slot / 2;
        const QRectF led(centreX - diameter / 2, 1, diameter, diameter);
        const bool lit = shown & (1u << bit);
        QRadialGradient glow(led.center() - QPointF(diameter / 6, diameter / 6), diameter / 1.6);
        glow.setColorAt(0, lit ? QColor(255, 190, 170) : QColor(150, 90, 85));
        glow.setColorAt(0.4, lit ? QColor(240, 20, 20) : QColor(110, 40, 40));
        glow.setColorAt(1, lit ? QColor(170, 0, 0) : QColor(60, 20, 20));
        painter.setPen(QPen(QColor(60, 40, 30), 1.5));
        painter.setBrush(glow);
        painter.drawEllipse(led);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRectF weight(centreX - slot / 2, led.bottom() + 2, slot, textHeight);
        painter.drawText(weight, Qt::AlignCenter, QString::number(1u << bit));
    }
}
