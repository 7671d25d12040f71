// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_actions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

void click(const Form1& window, const QString& name)
{
    QTest::mouseClick(controlOf(window, name), Qt::LeftButton);
}

bool answerMessageBox(const std::function<void()>& action, const std::function<void(QMessageBox&)>& answer)
{
    action();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return false;
    answer(*box);
    // A box closed is deleted later, from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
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
