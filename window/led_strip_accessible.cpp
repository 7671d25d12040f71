// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_strip_accessible.h"

#include "led_strip.h"

#include <QAccessibleWidget>

namespace {

// A read-only text whose value is the byte shown.
class AccessibleLedStrip : public QAccessibleWidget {
public:
    explicit AccessibleLedStrip(QWidget* strip)
        : QAccessibleWidget(strip, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A request for the Value is answered with the Description, which setValue fills with the
        // binary and decimal reading.
        return QAccessibleWidget::text(kind == QAccessible::Value ? QAccessible::Description : kind);
    }
};

QAccessibleInterface* accessibleLedStrip(const QString& className, QObject* object)
{
    // Any other class gets null, so Qt goes on asking its other factories.
    if (className == QLatin1String(LedStrip::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleLedStrip(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installLedStripAccessibility()
{
    // The comma expression installs the factory while the static is initialised, which happens on
    // the first call only.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(accessibleLedStrip), true);
}
