// SPDX-License-Identifier: GPL-3.0-or-later
// Starts VOYANTIX: reads the command line, builds the real port and clock, shows the window.
#include "command_line.h"
#include "form1.h"
#include "language.h"
#include "look.h"
#include "module_dll.h"
#include "port_factory.h"
#include "settings_file.h"
#include "steady_clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("voyantix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOYANTIX_VERSION));
    Language language = Language::French;
    {
        // The help, the version and every mistake answer before the window system is reached, so also over SSH.
        QCoreApplication withoutDisplay(argc, argv);
        language = chosenLanguage(QCoreApplication::arguments());
        const Texts texts(language);
        readCommandLine(QCoreApplication::arguments(), QtOptions::StillThere);
    }

    QApplication app(argc, argv);
    const Texts texts(language);
    // The desktop matches the window to its menu entry, and so shows the program's icon.
    QApplication::setDesktopFileName(QStringLiteral("voyantix"));
    setUpAppearance(app);
    // A Qt option written in a way Qt does not read (--platform=xcb) is still there.
    readCommandLine(QCoreApplication::arguments(), QtOptions::TakenOut);

    SteadyClock clock;
    // The path's own bytes, which the parser's text may have altered.
    Module_DLL module(choosePort(portArgument(argc, argv)), clock);
    // The teacher's choices, such as the value shown beside the LEDs, in the user's configuration folder;
    // each is written as it is made, so nothing waits for the end.
    const QString settingsFile =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/voyantix.conf");
    // What a program killed in the middle of a write left beside the file.
    removeSettingsLeftovers(settingsFile);
    // "FIN" ends the program at once, even inside a count: nothing more reaches the LEDs.
    // quick_exit, not _Exit, so that a serial line gets its settings back.
    Form1 window(
        module,
        [] {
            std::fflush(nullptr);
            std::quick_exit(EXIT_SUCCESS);
        },
        settingsFile);
    window.show();
    return app.exec();
}
