// SPDX-License-Identifier: GPL-3.0-or-later
#include "ppdev_port.h"

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <mutex>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int claimTimedOut = -1;

// The claim sleeps for as long as another driver holds the port, so it runs on a thread of its
// own. Meanwhile the window's thread waits in the event loop, as a hold does, so that the window
// keeps repainting; user input stays queued until the claim is settled, so no other action starts
// inside this one. That is simpler than an attach that completes later, which would have every
// write ask whether the port is ready yet. Past the timeout the thread is left to close the device.
int claimWithTimeout(int fd, std::chrono::milliseconds timeout)
{
    struct Attempt {
        std::mutex mutex;
        bool settled = false;
        bool abandoned = false;
        int error = 0;
    };
    auto attempt = std::make_shared<Attempt>();
    QEventLoop waiting;
    std::thread([attempt, fd, &waiting] {
        const int error = ::ioctl(fd, PPCLAIM) == 0 ? 0 : errno;
        std::lock_guard lock(attempt->mutex);
        if (attempt->abandoned) {
            ::close(fd);
            return;
        }
        attempt->error = error;
        attempt->settled = true;
        // Posted under the lock, so the loop still exists; delivered once it runs.
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    }).detach();
    QTimer::singleShot(timeout, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);

    std::lock_guard lock(attempt->mutex);
    if (attempt->settled)
        return attempt->error;
    // The thread keeps the device until its claim returns, but not the lock on it: the next
    // attempt must meet the driver that holds the port, not this one.
    ::flock(fd, LOCK_UN);
    attempt->abandoned = true;
    return claimTimedOut;
}

// Any other failure, in the system's words.
QString unusable(const QByteArray& path, int error)
{
    return QStringLiteral("Port parallèle %1 inutilisable (%2).").arg(shownPath(path), systemError(error));
}

// Another VOYANTIX on the same port would mix its bytes with these. PPEXCL would refuse the claim
// whenever any other driver is registered on the port, an idle lp among them, and so lock the
// program out of a classroom PC that loads lp for its printer; a lock on the device file refuses
// only the programs that ask for it too, as every VOYANTIX does, while another driver that prints
// is still waited for by the claim.
bool lockPort(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

} // namespace

QString PpdevPort::openProblem(const QByteArray& rawPath, int error, const QString& usbPrinters)
{
    const QString path = shownPath(rawPath);
    if (error == EACCES || error == EPERM)
        return QStringLiteral("Accès refusé à %1 : ajouter l'utilisateur au groupe lp, "
                              "puis rouvrir la session.").arg(path);
    if (error == ENOENT || error == ENXIO || error == ENODEV) {
        const QFileInfoList printers =
            QDir(usbPrinters).entryInfoList({QStringLiteral("lp*")}, QDir::Files | QDir::System);
        if (!printers.isEmpty())
            return QStringLiteral("Aucun port parallèle trouvé (%1) ; un adaptateur USB-imprimante (%2) "
                                  "ne peut pas piloter les voyants : brancher le module par une carte "
                                  "série USB (--port /dev/ttyACM0) ou un adaptateur FTDI (--port ftdi).")
                .arg(path, shownPath(QFile::encodeName(printers.first().filePath())));
        return QStringLiteral("Aucun port parallèle trouvé (%1) : brancher le module sur un PC "
                              "qui en a un (modules parport_pc et ppdev chargés).").arg(path);
    }
    return unusable(rawPath, error);
}

QString PpdevPort::claimProblem(const QByteArray& path, int error)
{
    if (error == EWOULDBLOCK)
        return QStringLiteral("Le port parallèle %1 est déjà utilisé par un autre programme : fermer celui-ci ; %2")
            .arg(shownPath(path), lookedForAgain);
    if (error == EBUSY)
        return QStringLiteral("Le port parallèle %1 est occupé par un autre pilote (imprimante ?) : "
                              "le libérer ; %2").arg(shownPath(path), lookedForAgain);
    return unusable(path, error);
}

PpdevPort::PpdevPort(QByteArray path)
    : DevicePort(std::move(path))
{
}

DevicePort::Opened PpdevPort::open()
{
    const int port = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (port < 0)
        return {-1, openProblem(path, errno)};
    if (!lockPort(port)) {
        const int error = errno;
        ::close(port);
        return {-1, claimProblem(path, error)};
    }
    if (const int error = claimWithTimeout(port, claimTimeout); error != 0) {
        if (error != claimTimedOut)
            ::close(port);
        return {-1, claimProblem(path, error == claimTimedOut ? EBUSY : error)};
    }
    return {port, {}};
}

bool PpdevPort::put(int fd, std::uint8_t value)
{
    unsigned char data = value;
    return ::ioctl(fd, PPWDATA, &data) == 0;
}

QString PpdevPort::deviceName() const
{
    return QStringLiteral("port parallèle %1").arg(shownPath(path));
}
