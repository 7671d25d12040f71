// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_actions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

void click(const Form1& window, const QString& name)
{
    QTest::mouseClick(controlOf(window, name), Qt::LeftButton);
}

bool answerMessageBox(const std::function<void()>& action, const std::function<void(QMessageBox&)>& answer)
{
    bool opened = false;
    QObject answering; // drops the queued answer when the action opens no box
    QTimer::singleShot(0, &answering, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        opened = true;
        answer(*box);
    });
    action();
    return opened;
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
