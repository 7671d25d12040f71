// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window's controls from the layout table: kind, place, font, colours, name and tab order.
#pragma once

#include "layout_table.h"

#include <QList>

class QWidget;

// Every control of the table, children of window in their places at their sizes in pixels.
Form1Controls buildControls(QWidget* window);

// The widget that a row's member, or its pause option, holds.
QWidget* builtFor(const Form1Controls& controls, const ControlSlot& slot);
inline QWidget* builtFor(const Form1Controls& controls, const ControlRow& row)
{
    return builtFor(controls, row.slot);
}

// The controls of the rows in any of the panels, in the table's order.
QList<QWidget*> controlsOf(const Form1Controls& controls, Panels panels);
