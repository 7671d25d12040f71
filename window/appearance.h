// SPDX-License-Identifier: GPL-3.0-or-later
// The look the window is laid out for, whatever the desktop: style, fonts, Qt's own texts in French.
#pragma once

class QApplication;
class QCoreApplication;

void setUpAppearance(QApplication& app);
// Qt's own texts, such as the text boxes' menu and --help, in the pupil's language.
void installQtTexts(QCoreApplication& app);
