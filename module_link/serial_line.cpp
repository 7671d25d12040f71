// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_line.h"

#include "line_settings.h"

#include <QCoreApplication>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Raw 9600 8N1: every byte leaves as it is, none is echoed, translated or taken for a
// control character, and no handshake line can stop the output.
bool setRawLine(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    settings.c_cflag &= ~(CSTOPB | CRTSCTS);
    settings.c_cflag |= CLOCAL | CREAD;
    // Many boards restart when DTR rises; keeping it up when the line closes spares
    // them a restart, and the loss of the first bytes, at the program's next start.
    settings.c_cflag &= ~HUPCL;
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    return ::cfsetispeed(&settings, B9600) == 0 && ::cfsetospeed(&settings, B9600) == 0
        && ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

// Another program on the same line would mix its bytes with these. The line is taken for this
// program alone (TIOCEXCL), which root may still open, so it is locked too: every VOYANTIX asks
// for that lock, as root or not.
bool lockLine(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        errno = EBUSY;
        return false;
    }
    return true;
}

} // namespace

QString SerialLine::problem(const QByteArray& rawPath, int error)
{
    const QString path = shownPath(rawPath);
    if (error == EBUSY)
        return usedByAnotherProgram(QCoreApplication::translate("SerialLine", "Le port série"), rawPath);
    if (error == EACCES || error == EPERM)
        return QCoreApplication::translate("SerialLine",
                                           "Accès refusé à %1 : ajouter l'utilisateur au groupe dialout, "
                                           "puis rouvrir la session.")
            .arg(path);
    if (error == ENOENT || error == ENXIO || error == ENODEV)
        return QCoreApplication::translate("SerialLine",
                                           "Aucune carte série trouvée (%1) : brancher la carte des voyants ; %2")
            .arg(path, lookedForAgain());
    if (error == ENOTTY)
        return QCoreApplication::translate("SerialLine", "%1 n'est pas une ligne série : vérifier l'option --port.")
            .arg(path);
    return QCoreApplication::translate("SerialLine", "Ligne série %1 inutilisable (%2).").arg(path, systemError(error));
}

DeviceKind::Opened SerialLine::open(const QByteArray& path) const
{
    // O_NOCTTY: the board must never become the program's controlling terminal.
    // O_NONBLOCK: neither the open nor a write may wait on the line and freeze the window.
    const int line = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (line < 0)
        return {-1, problem(path, errno)};
    if (!lockLine(line) || !takeLine(line) || !setRawLine(line)) {
        const int error = errno;
        giveLineBack(line);
        ::close(line);
        return {-1, problem(path, error)};
    }
    return {line, {}};
}

void SerialLine::release(int fd) const
{
    giveLineBack(fd);
}

bool SerialLine::stillAt(const QByteArray& path, int fd) const
{
    // The same device whatever node names it: a udev link, or the line's own node made again.
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && S_ISCHR(named.st_mode)
        && named.st_rdev == open.st_rdev;
}

QString SerialLine::name(const QByteArray& path) const
{
    return QCoreApplication::translate("SerialLine", "port série %1").arg(shownPath(path));
}
