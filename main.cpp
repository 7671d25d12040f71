// SPDX-License-Identifier: GPL-3.0-or-later
// Starts VOYANTIX: reads the command line, builds the real port and clock, shows the window.
#include "appearance.h"
#include "form1.h"
#include "module_dll.h"
#include "port_factory.h"
#include "steady_clock.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("voyantix"));
    QApplication::setApplicationVersion(QStringLiteral(VOYANTIX_VERSION));
    // The desktop matches the window to its menu entry, and so shows the program's icon.
    QApplication::setDesktopFileName(QStringLiteral("voyantix"));
    setUpAppearance(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Nombres binaires et codes des caractères sur les huit voyants du module VOYANTIX."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Périphérique du module : un port parallèle (/dev/parport1…), une carte série USB "
                       "(/dev/ttyACM0, /dev/ttyUSB0…), « ftdi » pour le premier adaptateur FTDI FT232R ou "
                       "FT245R, ou un FIFO ou un fichier qui reçoit chaque octet. Par défaut : /dev/parport0."),
        QStringLiteral("périphérique"));
    parser.addOption(portOption);
    parser.process(app);

    SteadyClock clock;
    Module_DLL module(choosePort(parser.value(portOption)), clock);
    // "FIN" ends the program at once, even inside a count: nothing more reaches the LEDs.
    Form1 window(module, [] {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    });
    window.show();
    return app.exec();
}
