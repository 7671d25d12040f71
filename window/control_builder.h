// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one row of the layout table into its widget: kind, place, font, colours and name.
#pragma once

#include "layout_table.h"

#include <QFont>

class QWidget;

QFont fontFor(const FontRow& row);

// The control of the row, a child of the window, in its place and at its size in pixels.
QWidget* buildControl(const ControlRow& row, QWidget* window);
