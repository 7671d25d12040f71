// SPDX-License-Identifier: GPL-3.0-or-later
// The look the window is laid out for, whatever the desktop: style, fonts, Qt's own texts in French.
#pragma once

class QApplication;

void setUpAppearance(QApplication& app);
