// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt needs to open the window, looked at before QApplication is made: where Qt finds no platform
// plugin, or no display to reach, it ends the program with SIGABRT and advice in English to reinstall it.
#pragma once

#include <QStringList>

// Why the window cannot open, in French for a teacher, or nothing where it can. Reads the command line
// as Qt will (-platform, -platformpluginpath, -display), and QT_QPA_PLATFORM, QT_QPA_PLATFORM_PLUGIN_PATH,
// XDG_SESSION_TYPE, DISPLAY and WAYLAND_DISPLAY; needs a QCoreApplication for the plugin folders.
QString whyNoWindow(const QStringList& arguments);
