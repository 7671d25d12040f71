// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "window_system.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// One Qt option as both parsers need it: its name without dashes, for respelling one-dash options
// and for adding hidden options to the parser, and its help texts, which are only markers until
// translated.
struct QtOption {
    const char* name;
    const char* valueName; // none for an option that takes no value
    const char* description;
};

// The options QApplication takes out of the command line itself, with one dash or two (Qt 6, X11 included); their
// value names and descriptions are translated when the help is shown.
// clang-format off
constexpr QtOption qtOptionTable[] = {
    {"platform",           QT_TRANSLATE_NOOP("CommandLine", "plateforme"), QT_TRANSLATE_NOOP("CommandLine", "Affichage de Qt : xcb, wayland, offscreen…")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("CommandLine", "dossier"),    QT_TRANSLATE_NOOP("CommandLine", "Dossier des modules d'affichage de Qt.")},
    {"platformtheme",      QT_TRANSLATE_NOOP("CommandLine", "thème"),      QT_TRANSLATE_NOOP("CommandLine", "Thème du bureau pour Qt.")},
    {"plugin",             QT_TRANSLATE_NOOP("CommandLine", "module"),     QT_TRANSLATE_NOOP("CommandLine", "Module de Qt à charger en plus.")},
    {"display",            QT_TRANSLATE_NOOP("CommandLine", "écran"),      QT_TRANSLATE_NOOP("CommandLine", "Écran X11 où ouvrir la fenêtre, par exemple :0.")},
    {"name",               QT_TRANSLATE_NOOP("CommandLine", "nom"),        QT_TRANSLATE_NOOP("CommandLine", "Nom du programme pour X11.")},
    {"qwindowgeometry",    QT_TRANSLATE_NOOP("CommandLine", "géométrie"),  QT_TRANSLATE_NOOP("CommandLine", "Taille et place de la fenêtre, par exemple 100x100+50+50.")},
    {"geometry",           QT_TRANSLATE_NOOP("CommandLine", "géométrie"),  QT_TRANSLATE_NOOP("CommandLine", "Comme --qwindowgeometry, sous X11.")},
    {"qwindowtitle",       QT_TRANSLATE_NOOP("CommandLine", "titre"),      QT_TRANSLATE_NOOP("CommandLine", "Titre de la fenêtre.")},
    {"title",              QT_TRANSLATE_NOOP("CommandLine", "titre"),      QT_TRANSLATE_NOOP("CommandLine", "Comme --qwindowtitle, sous X11.")},
    {"qwindowicon",        QT_TRANSLATE_NOOP("CommandLine", "icône"),      QT_TRANSLATE_NOOP("CommandLine", "Icône de la fenêtre.")},
    {"icon",               QT_TRANSLATE_NOOP("CommandLine", "icône"),      QT_TRANSLATE_NOOP("CommandLine", "Comme --qwindowicon, sous X11.")},
    {"session",            QT_TRANSLATE_NOOP("CommandLine", "session"),    QT_TRANSLATE_NOOP("CommandLine", "Session du bureau à reprendre.")},
    {"style",              QT_TRANSLATE_NOOP("CommandLine", "style"),      QT_TRANSLATE_NOOP("CommandLine", "Style des contrôles de Qt.")},
    {"stylesheet",         QT_TRANSLATE_NOOP("CommandLine", "fichier"),    QT_TRANSLATE_NOOP("CommandLine", "Feuille de style de Qt.")},
    {"reverse",            nullptr,                                        QT_TRANSLATE_NOOP("CommandLine", "Fenêtre de droite à gauche, pour la mise au point.")},
    {"widgetcount",        nullptr,                                        QT_TRANSLATE_NOOP("CommandLine", "Nombre de contrôles à la fin, pour la mise au point.")},
    {"testability",        nullptr,                                        QT_TRANSLATE_NOOP("CommandLine", "Bibliothèque de test de Qt.")},
};
// clang-format on

QString portTakes()
{
    return QCoreApplication::translate("CommandLine",
                                       "--port attend le périphérique du module, par exemple --port /dev/parport1, "
                                       "--port /dev/ttyACM0 ou --port ftdi.");
}

// Finds a Qt option by exact name with a linear search over the table, returning a pointer into
// the static table or null for any other name, such as "port" or "lang".
const QtOption* qtOption(QStringView name)
{
    for (const QtOption& option : qtOptionTable) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// Qt's options are also written with one dash, which the parser reads as letters run together (-hv):
// the parser gets them with two.
QStringList withQtOptionsSpelledLong(QStringList arguments)
{
    // Starts at 1 because the first word is the program's own name.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        QString& argument = arguments[index];
        // Everything after "--" is left as it is, even words that look like Qt options.
        if (argument == QLatin1String("--"))
            break;
        // Only words with exactly one leading dash are rewritten; positional words and options
        // already spelled with two dashes pass untouched.
        if (!argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1String("--")))
            continue;
        // The name is the text after the dash up to the first '=': "-style=fusion" gives "style",
        // while "-hv" gives "hv", which matches nothing and stays for the parser to read as
        // letters.
        const QtOption* option = qtOption(QStringView(argument).sliced(1).split(QLatin1Char('=')).first());
        if (!option)
            continue;
        // "-display" becomes "--display".
        argument.prepend(QLatin1Char('-'));
        // A value that starts with a dash is still the value.
        if (option->valueName && !argument.contains(QLatin1Char('=')))
            ++index;
    }
    // The caller's list is left unchanged; the parser gets this respelled copy.
    return arguments;
}

// Adds the program's own options, then, unless QApplication has already removed Qt's options, one
// option per table entry with the given flags, so the same table serves both hidden checking and
// the full help.
void addOptions(QCommandLineParser& parser, QtOptions qtOptions, QCommandLineOption::Flags qtFlags)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Nombres binaires et codes des caractères sur les huit voyants du module VOYANTIX."));
    // Qt's own help and version options are described in English only, whatever the translation loaded.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Afficher cette aide.")});
    parser.addOption({QStringLiteral("help-all"),
                      QCoreApplication::translate("CommandLine", "Afficher cette aide et les options de Qt.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Afficher la version.")});
    parser.addOption(
        {QStringLiteral("port"),
         QCoreApplication::translate("CommandLine",
                                     "Périphérique du module : un port parallèle (/dev/parport1…), une carte série USB "
                                     "(/dev/ttyACM0, /dev/ttyUSB0…), « ftdi » pour le premier adaptateur FTDI FT232R "
                                     "ou FT245R, ou un FIFO ou un fichier qui reçoit chaque octet. Par défaut : la "
                                     "première carte micro:bit ou Arduino branchée en USB (/dev/serial/by-id), "
                                     "sinon /dev/parport0."),
         QCoreApplication::translate("CommandLine", "périphérique")});
    parser.addOption({QStringLiteral("lang"),
                      QCoreApplication::translate("CommandLine",
                                                  "Langue des textes : fr ou en. Par défaut : celle du "
                                                  "bureau si c'est l'anglais, sinon le français."),
                      QCoreApplication::translate("CommandLine", "langue")});
    if (qtOptions == QtOptions::TakenOut)
        return;
    // The table holds only translation markers, so each description and value name is translated
    // here, when the option is built.
    for (const QtOption& qt : qtOptionTable) {
        QCommandLineOption option(QLatin1String(qt.name), QCoreApplication::translate("CommandLine", qt.description),
                                  qt.valueName ? QCoreApplication::translate("CommandLine", qt.valueName) : QString());
        // With HiddenFromHelp, Qt's options are accepted but left out of --help; with no flags,
        // --help-all lists them.
        option.setFlags(qtFlags);
        parser.addOption(option);
    }
}

// Prints "name: why" on the error stream and ends the process with a failure status; since it
// never returns, callers need no else branch.
[[noreturn]] void refuse(const QString& why)
{
    std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") + why + QLatin1Char('\n')),
               stderr);
    std::exit(EXIT_FAILURE);
}

// Qt reads a style sheet whole, to its end: a device such as /dev/zero has none.
constexpr qint64 largestStyleSheet = 1024 * 1024;

// Returns an empty string when the file can serve as a style sheet, otherwise the first translated
// reason found: missing, not a regular file, or too large. A character device such as /dev/zero
// gets the second message.
QString styleSheetProblem(const QString& file)
{
    struct stat info {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return QCoreApplication::translate("CommandLine",
                                           "La feuille de style « %1 » est introuvable : vérifier -stylesheet.")
            .arg(file);
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate(
                   "CommandLine", "La feuille de style « %1 » n'est pas un fichier ordinaire : vérifier -stylesheet.")
            .arg(file);
    // The test is strictly greater, so a sheet of exactly 1 MiB passes; the message shows the
    // limit in MiB, here 1.
    if (info.st_size > largestStyleSheet)
        return QCoreApplication::translate("CommandLine",
                                           "La feuille de style « %1 » dépasse %2 Mio : vérifier -stylesheet.")
            .arg(file)
            .arg(largestStyleSheet / (1024 * 1024));
    return {};
}

} // namespace

// The checks run in a fixed order: parse errors, a stray argument, an empty --port, a bad --lang,
// then the help and version requests, which end the process, and only after these the style sheets
// and the display.
void readCommandLine(const QStringList& arguments, QtOptions qtOptions)
{
    QCommandLineParser parser;
    // This parser hides Qt's options from --help yet still accepts them, so a Qt option is not
    // refused as unknown.
    addOptions(parser, qtOptions, QCommandLineOption::HiddenFromHelp);
    if (!parser.parse(withQtOptionsSpelledLong(arguments)))
        refuse(parser.errorText());
    // Any other argument would be a path meant for --port, and the LEDs would go to the default port instead.
    if (!parser.positionalArguments().isEmpty())
        refuse(QCoreApplication::translate("CommandLine", "Argument inattendu « %1 ». ")
                   .arg(parser.positionalArguments().first())
               + portTakes());
    // "--port=" parses as set with an empty value, which is refused here rather than opened as a
    // path.
    if (parser.isSet(QStringLiteral("port")) && parser.value(QStringLiteral("port")).isEmpty())
        refuse(portTakes());
    if (parser.isSet(QStringLiteral("lang")) && !languageCoded(parser.value(QStringLiteral("lang"))))
        refuse(QCoreApplication::translate("CommandLine", "--lang attend fr (français) ou en (anglais)."));
    // A second parser, built with no flags, shows Qt's options too; showHelp ends the process, so
    // --help and --version are never reached after it.
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser withQtOptions;
        addOptions(withQtOptions, qtOptions, {});
        withQtOptions.showHelp();
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // When Qt's options were taken out they were never added to the parser, so there is no
    // stylesheet option to read here.
    if (qtOptions == QtOptions::TakenOut)
        return;
    // Each -stylesheet given is checked, and the first problem found ends the program.
    for (const QString& styleSheet : parser.values(QStringLiteral("stylesheet"))) {
        if (const QString problem = styleSheetProblem(styleSheet); !problem.isEmpty())
            refuse(problem);
    }
    // Qt would end the program with a signal, and English advice to reinstall it.
    if (const QString why = whyNoWindow(arguments); !why.isEmpty())
        refuse(why);
}

// Reads only --lang, before any message is shown, so that readCommandLine's refusals can come out
// in the chosen language.
Language chosenLanguage(const QStringList& arguments)
{
    QCommandLineParser parser;
    // All of Qt's options are added, so their values are not taken for unknown options or
    // positional arguments while --lang is looked for.
    addOptions(parser, QtOptions::StillThere, {});
    // Any mistake is said later, by readCommandLine, once the language of its message is known.
    parser.parse(withQtOptionsSpelledLong(arguments));
    // When --lang is absent its value is empty; the desktop's language is used whenever
    // languageCoded gives no value, as for a bad code, which readCommandLine then refuses.
    return languageCoded(parser.value(QStringLiteral("lang"))).value_or(desktopLanguage());
}
