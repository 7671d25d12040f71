// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_actions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <algorithm>

void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

bool answerMessageBox(const std::function<void()>& action, const std::function<void(QMessageBox&)>& answer)
{
    action();
    // The box is looked up only after action returns, as the active modal widget; no widget, or a
    // modal widget that is not a QMessageBox, gives false without calling answer.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return false;
    answer(*box);
    // A box closed is deleted later, from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void pressTab(int times)
{
    for (int step = 0; step < times; ++step)
        press(Qt::Key_Tab);
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

QList<QWidget*> sorted(QList<QWidget*> controls)
{
    // Sorting by objectName alone would leave controls sharing a name, such as the three Option1
    // buttons, in any order; the pointer comparison makes the order total, so two lists of the
    // same widgets sort equal.
    std::ranges::sort(controls, [](const QWidget* one, const QWidget* other) {
        if (one->objectName() != other->objectName())
            return one->objectName() < other->objectName();
        return std::less<>()(one, other);
    });
    return controls;
}

QString namesOf(const QList<QWidget*>& controls)
{
    QStringList names;
    for (const QWidget* control : controls)
        names.append(control ? control->objectName() : QStringLiteral("<none>"));
    return names.join(QLatin1String(", "));
}
