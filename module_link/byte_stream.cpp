// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_stream.h"

#include <QCoreApplication>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString openProblem(const QByteArray& path, int error)
{
    const QString shown = shownPath(path);
    if (error == ENXIO)
        return QCoreApplication::translate("ByteStream", "Aucun programme ne lit le flux %1 : le démarrer ; %2")
            .arg(shown, lookedForAgain());
    if (error == ENOENT)
        return QCoreApplication::translate("ByteStream", "Le flux %1 n'existe pas : vérifier l'option --port.")
            .arg(shown);
    if (error == EISDIR)
        return QCoreApplication::translate("ByteStream",
                                           "%1 est un dossier, pas un périphérique : vérifier l'option --port.")
            .arg(shown);
    if (error == EACCES || error == EPERM)
        return QCoreApplication::translate("ByteStream", "Accès refusé au flux %1 : vérifier ses droits.").arg(shown);
    return QCoreApplication::translate("ByteStream", "Flux %1 inutilisable (%2).").arg(shown, systemError(error));
}

} // namespace

DeviceKind::Opened ByteStream::open(const QByteArray& path) const
{
    // A reader that goes away must fail the write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Never O_CREAT or O_TRUNC: the file belongs to whoever named it. O_NONBLOCK keeps
    // a FIFO with no reader from freezing the window; on a regular file it changes nothing.
    const int stream = ::open(path.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (stream < 0)
        return {-1, openProblem(path, errno)};
    // A second VOYANTIX on the same stream would mix its bytes with these: every VOYANTIX locks it,
    // as it locks the other ports; a reader, which does not ask for the lock, is not kept out.
    if (::flock(stream, LOCK_EX | LOCK_NB) != 0) {
        ::close(stream);
        return {-1, usedByAnotherProgram(QCoreApplication::translate("ByteStream", "Le flux"), path)};
    }
    return {stream, {}};
}

bool ByteStream::stillAt(const QByteArray& path, int fd) const
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::stat(path.constData(), &named) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

QString ByteStream::name(const QByteArray& path) const
{
    return QCoreApplication::translate("ByteStream", "flux d'octets %1").arg(shownPath(path));
}
