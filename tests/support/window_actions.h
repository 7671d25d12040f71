// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil does to a window in a test: click a control, answer a message box, press keys.
#pragma once

#include "form1.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

class QMessageBox;

// A mouse click at the middle of control: a button, or on the on-screen LEDs the LED of 16.
void click(QWidget* control);

// Runs action, and answers the message box it opens with answer. False when no box opened.
bool answerMessageBox(const std::function<void()>& action, const std::function<void(QMessageBox&)>& answer);

// The control with the keyboard focus, null when none has it.
QWidget* focused();

// A key to whatever has the focus, as on a real keyboard.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void pressTab(int times);

// Names compared as a set, whatever order the design or the window lists them in.
QStringList sorted(QStringList names);
// Controls compared as a set: ordered by name, and the three that share "Option1" by address.
QList<QWidget*> sorted(QList<QWidget*> controls);

// The controls' objectNames, for a failure message to say which control differs.
QString namesOf(const QList<QWidget*>& controls);

// QCOMPARE for lists of controls: the widgets themselves are compared, and a failure names both lists.
#define COMPARE_CONTROLS(actual, expected)                                                                             \
    do {                                                                                                               \
        const QList<QWidget*> actualControls = (actual);                                                               \
        const QList<QWidget*> expectedControls = (expected);                                                           \
        QVERIFY2(actualControls == expectedControls,                                                                   \
                 qPrintable(QStringLiteral("\n   Actual   (%1): %2\n   Expected (%3): %4")                             \
                                .arg(QLatin1String(#actual), namesOf(actualControls), QLatin1String(#expected),        \
                                     namesOf(expectedControls))));                                                     \
    } while (false)
