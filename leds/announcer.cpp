// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include "spoken_text.h"

#include <QAccessibleWidget>

namespace {

// Gives an Announcer widget an accessible interface with the Notification role; for any other
// object it returns nullptr, so Qt tries its other factories.
QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    // The static installs the factory once, when the first Announcer is built, however many
    // follow.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(accessibleAnnouncer), true);
    setObjectName(QStringLiteral("annonces"));
    setAccessibleName(tr("Annonces"));
    // Hidden, it takes no room and no focus; announce still sends its show event.
    hide();
}

void Announcer::announce(const QString& what, const QString& reading)
{
    if (reading.isEmpty())
        return;
    setAccessibleName(spokenText(what));
    setAccessibleDescription(spokenText(reading));
    // Orca reads a notification that shows as "notification, its name, its description".
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
