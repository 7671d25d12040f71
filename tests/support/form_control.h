// SPDX-License-Identifier: GPL-3.0-or-later
// A control of Form1 as a test's table names it: by its typed member, so a renamed control fails to compile.
#pragma once

#include "control_builder.h"
#include "layout_table.h"
#include "led_strip.h"

// Complete, so that a test can use any member as the widget it is.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class FormControl {
public:
    FormControl() = default;
    template <typename Widget>
    FormControl(Widget* Form1Controls::*member)
        : slot(member)
    {
    }
    // Option1[index]: "1 s", "0,5 s", "0,1 s"; the array has no member of its own to point at.
    static FormControl option(int index) { return FormControl(PauseOption{index}); }

    QWidget* in(const Form1Controls& controls) const { return builtFor(controls, slot); }

private:
    explicit FormControl(PauseOption option)
        : slot(option)
    {
    }

    ControlSlot slot;
};
using FormControls = QList<FormControl>;

// The widgets of controls, in their order.
QList<QWidget*> widgetsOf(const Form1Controls& ui, const FormControls& controls);

Q_DECLARE_METATYPE(FormControl)
