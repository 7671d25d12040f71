// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil does to a window in a test: click a control, answer a message box, press keys.
#pragma once

#include "form1.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QMessageBox;

// The control of the window named name, as its layout table names it; a test that names a control
// the window lacks stops at once, saying which.
template <typename Widget = QWidget>
Widget* controlOf(const Form1& window, const QString& name)
{
    auto* widget = qobject_cast<Widget*>(window.controls().byName(name));
    if (!widget)
        qFatal("no control named %s", qPrintable(name));
    return widget;
}

// A mouse click at the middle of the control named name: a button, or on the on-screen LEDs the LED of 16.
void click(const Form1& window, const QString& name);

// Runs action, and answers the message box it opens with answer. False when no box opened.
bool answerMessageBox(const std::function<void()>& action, const std::function<void(QMessageBox&)>& answer);

// The name of the control with the keyboard focus, empty when none has it.
QString focusedName();

// A key to whatever has the focus, as on a real keyboard.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void pressTab(int times);

// Names compared as a set, whatever order the design or the window lists them in.
QStringList sorted(QStringList names);
