// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSet>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Qt's platform plugins, each named by the keys in its metadata.
const QLatin1String platformInterface("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

// The choice Qt makes from the environment and the command line, read the way Qt 6 reads them
// (QGuiApplicationPrivate::createPlatformIntegration, then the X11 plugin's own arguments).
struct QtChoice {
    QByteArray platforms; // "name[:options]", several separated by ";", tried in turn
    // Set from QT_QPA_PLATFORM_PLUGIN_PATH first, then from -platformpluginpath, so the command
    // line wins because it is read later.
    QString pluginFolder;
    std::optional<QByteArray> display; // -display, which overrides DISPLAY
};

// Starts from xcb, or from wayland then xcb on a Wayland session that is not GNOME.
// QT_QPA_PLATFORM replaces that, and -platform replaces both. For example,
// XDG_SESSION_TYPE=wayland with XDG_CURRENT_DESKTOP=KDE gives "wayland;xcb", but adding -platform
// xcb gives "xcb".
QtChoice qtChoice(const QStringList& arguments)
{
    QtChoice choice;
    // Debian's Qt is built with xcb as its default platform.
    QByteArray platforms("xcb");
    const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
    if (sessionType == "wayland") {
        // Both desktop names are lowered and joined, so "GNOME" in either one keeps xcb alone.
        const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower() + qgetenv("XDG_SESSION_DESKTOP").toLower();
        if (!desktops.contains("gnome"))
            platforms = "wayland;xcb";
    }
    if (const QByteArray chosen = qgetenv("QT_QPA_PLATFORM"); !chosen.isEmpty())
        platforms = chosen;
    choice.pluginFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");

    QList<QByteArray> left; // what Qt hands on to the platform plugin
    // Index 0 is the program name, so the scan starts at 1. Arguments that are not options go on
    // to the plugin list untouched.
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QByteArray argument = QFile::encodeName(arguments.at(at));
        if (!argument.startsWith('-')) {
            left.append(argument);
            continue;
        }
        // A leading "--" is cut to "-", so --platform and -platform match the same name.
        const QByteArray name = argument.startsWith("--") ? argument.sliced(1) : argument;
        // Qt takes -geometry, -title and -icon only when the platform chosen so far begins with
        // xcb. This is checked against the value at that point in the scan, so a later -platform
        // does not change an earlier decision.
        const bool xcbIsDefault = platforms.startsWith("xcb");
        // An option in last place has no value to take. When it is one Qt reads, it is then
        // dropped without consuming anything.
        const bool hasValue = at + 1 < arguments.size();
        if (name == "-platformpluginpath") {
            if (hasValue)
                choice.pluginFolder = arguments.at(++at);
        } else if (name == "-platform") {
            if (hasValue)
                platforms = QFile::encodeName(arguments.at(++at));
        } else if (name == "-platformtheme" || name == "-qwindowgeometry" || name == "-qwindowtitle"
                   || name == "-qwindowicon"
                   || (xcbIsDefault && (name == "-geometry" || name == "-title" || name == "-icon"))) {
            // These options take a value that Qt itself uses, so both the option and its value are
            // skipped rather than handed to the plugin.
            at += hasValue ? 1 : 0;
        } else {
            left.append(argument);
        }
    }
    choice.platforms = platforms;
    // A second pass reads what remains as the xcb plugin does. -display, -name and -visual each
    // take the next argument, which is then skipped. Only -display is kept, and the last one given
    // wins.
    for (qsizetype at = 0; at < left.size(); ++at) {
        const QByteArray name = left.at(at).startsWith("--") ? left.at(at).sliced(1) : left.at(at);
        if ((name == "-display" || name == "-name" || name == "-visual") && at + 1 < left.size()) {
            if (name == "-display")
                choice.display = left.at(at + 1);
            ++at;
        }
    }
    return choice;
}

// The keys of the platform plugins Qt would find, read from their metadata without loading them.
QSet<QString> platformKeys(const QString& pluginFolder)
{
    // Folders are searched in this order: the chosen folder itself, its platforms subfolder, then
    // platforms under each library path. All keys go into one set, so a key found anywhere counts.
    QStringList folders;
    if (!pluginFolder.isEmpty())
        folders << pluginFolder << pluginFolder + QStringLiteral("/platforms");
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    QSet<QString> keys;
    // Only metadata whose IID begins with the platform interface adds keys. Keys are lowered so
    // that the match in whyNoWindow ignores case.
    const auto addKeys = [&keys](const QJsonObject& metaData) {
        if (!metaData.value(QLatin1String("IID")).toString().startsWith(platformInterface))
            return;
        const QJsonArray names =
            metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
        for (const QJsonValue& name : names)
            keys.insert(name.toString().toLower());
    };
    // Plugins built into the program count too, since they need no folder.
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        addKeys(plugin.metaData());
    for (const QString& folder : folders) {
        const QDir plugins(folder);
        // Files that are not plugins give metadata without the IID, so they add nothing.
        for (const QString& file : plugins.entryList(QDir::Files))
            addKeys(QPluginLoader(plugins.filePath(file)).metaData());
    }
    return keys;
}

// The X server as Qt's xcb plugin reaches it: the display named by -display, or else by DISPLAY.
QString whyNoX11(const std::optional<QByteArray>& display)
{
    // A -display value wins over DISPLAY. An empty name gives the "not defined" advice without
    // trying to connect.
    const QByteArray name = display.value_or(qgetenv("DISPLAY"));
    if (name.isEmpty())
        return QCoreApplication::translate(
            "WindowSystem",
            "Aucun écran où ouvrir la fenêtre : DISPLAY n'est pas défini. Démarrer VOYANTIX dans "
            "une session graphique, ou nommer l'écran avec -display, par exemple -display :0.");
    // xcb_connect returns a connection object even on failure, so the error is read from that
    // object and it is disconnected in both cases.
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reached)
        return {};
    return QCoreApplication::translate(
               "WindowSystem",
               "L'écran X11 « %1 » ne répond pas : vérifier -display ou DISPLAY, ou démarrer VOYANTIX "
               "dans une session graphique.")
        .arg(QString::fromLocal8Bit(name));
}

// The Wayland compositor as its client library finds it: WAYLAND_SOCKET, or the socket WAYLAND_DISPLAY
// names (wayland-0 by default) in XDG_RUNTIME_DIR.
QString whyNoWayland()
{
    // A socket already handed over in WAYLAND_SOCKET is taken as reachable without testing it.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {};
    QByteArray socketPath = qgetenv("WAYLAND_DISPLAY");
    if (socketPath.isEmpty())
        socketPath = "wayland-0";
    // A relative name is looked for in XDG_RUNTIME_DIR, and without that folder the path becomes
    // empty and counts as unreachable. For example, WAYLAND_DISPLAY unset with
    // XDG_RUNTIME_DIR=/run/user/1000 gives /run/user/1000/wayland-0.
    if (!socketPath.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        socketPath = runtime.isEmpty() ? QByteArray() : runtime + '/' + socketPath;
    }
    bool reached = false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room in sun_path for the ending zero, which the zero-filled address
    // already holds. A longer path is treated as unreachable.
    if (!socketPath.isEmpty() && size_t(socketPath.size()) < sizeof address.sun_path) {
        std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Connecting, not merely finding the file, shows that the compositor is listening. The
        // socket is closed right after, whether the connect worked or not.
        reached = socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
    }
    if (reached)
        return {};
    return QCoreApplication::translate(
        "WindowSystem",
        "Aucun serveur Wayland ne répond : démarrer VOYANTIX dans une session graphique, ou "
        "choisir un autre affichage avec -platform.");
}

} // namespace

// An empty name ends the check at once with advice. An unknown plugin key adds a reason and moves
// on, and a known one has its display tested. The first platform that passes gives an empty
// answer. Platforms other than xcb and wayland* are not tested, so they pass as soon as their
// plugin exists.
QString whyNoWindow(const QStringList& arguments)
{
    const QtChoice choice = qtChoice(arguments);
    std::optional<QSet<QString>> keys; // looked for only when a name is to be checked
    QStringList reasons;
    // Qt tries each platform in turn and takes the first whose plugin opens.
    for (const QByteArray& platform : choice.platforms.split(';')) {
        // Options after ":" are dropped and the name is lowered to match the keys, so "xcb:foo"
        // checks "xcb".
        const QString name = QString::fromLatin1(platform.split(':').first()).toLower();
        if (name.isEmpty())
            return QCoreApplication::translate(
                "WindowSystem",
                "-platform et QT_QPA_PLATFORM attendent le nom d'un affichage de Qt, par exemple "
                "-platform xcb.");
        // Plugin folders are scanned once, on the first name to check, and the keys are reused for
        // later names.
        if (!keys)
            keys = platformKeys(choice.pluginFolder);
        if (!keys->contains(name)) {
            QStringList present = keys->values();
            present.sort();
            reasons << QCoreApplication::translate(
                           "WindowSystem",
                           "L'affichage de Qt « %1 » n'existe pas (présents : %2) : vérifier -platform ou "
                           "QT_QPA_PLATFORM.")
                           .arg(name,
                                present.isEmpty() ? QCoreApplication::translate("WindowSystem", "aucun")
                                                  : present.join(QStringLiteral(", ")));
            continue;
        }
        const QString why = name == QLatin1String("xcb") ? whyNoX11(choice.display)
            : name.startsWith(QLatin1String("wayland"))  ? whyNoWayland()
                                                         : QString();
        if (why.isEmpty())
            return {};
        reasons << why;
    }
    // Two Wayland entries, such as "wayland;wayland-egl", give the same message, so duplicates are
    // dropped before the reasons are joined with spaces.
    reasons.removeDuplicates();
    return reasons.join(QLatin1Char(' '));
}
