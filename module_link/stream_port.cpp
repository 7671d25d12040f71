// SPDX-License-Identifier: GPL-3.0-or-later
#include "stream_port.h"

#include <csignal>
#include <fcntl.h>

StreamPort::StreamPort(QByteArray path)
    : DevicePort(std::move(path))
{
}

DevicePort::Opened StreamPort::open()
{
    // A reader that goes away must fail the write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Never O_CREAT or O_TRUNC: the file belongs to whoever named it. O_NONBLOCK keeps
    // a FIFO with no reader from freezing the window; on a regular file it changes nothing.
    const int stream = ::open(path.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (stream >= 0)
        return {stream, {}};
    const int error = errno;
    const QString shown = shownPath(path);
    if (error == ENXIO)
        return {-1, QStringLiteral("Aucun programme ne lit le flux %1 : le démarrer ; %2").arg(shown, lookedForAgain)};
    if (error == ENOENT)
        return {-1, QStringLiteral("Le flux %1 n'existe pas : vérifier l'option --port.").arg(shown)};
    if (error == EISDIR)
        return {-1, QStringLiteral("%1 est un dossier, pas un périphérique : vérifier l'option --port.").arg(shown)};
    if (error == EACCES || error == EPERM)
        return {-1, QStringLiteral("Accès refusé au flux %1 : vérifier ses droits.").arg(shown)};
    return {-1, QStringLiteral("Flux %1 inutilisable (%2).").arg(shown, systemError(error))};
}

QString StreamPort::deviceName() const
{
    return QStringLiteral("flux d'octets %1").arg(shownPath(path));
}
