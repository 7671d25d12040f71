// SPDX-License-Identifier: GPL-3.0-or-later
#include "ppdev_port.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <mutex>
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
    attempt->abandoned = true;
    return claimTimedOut;
}

// Any other failure, in the system's words.
QString unusable(const QString& path, int error)
{
    return QStringLiteral("Port parallèle %1 inutilisable (%2).").arg(path, systemError(error));
}

} // namespace

QString PpdevPort::openProblem(const QString& path, int error, const QString& usbPrinters)
{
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
                .arg(path, printers.first().filePath());
        return QStringLiteral("Aucun port parallèle trouvé (%1) : brancher le module sur un PC "
                              "qui en a un (modules parport_pc et ppdev chargés).").arg(path);
    }
    return unusable(path, error);
}

QString PpdevPort::claimProblem(const QString& path, int error)
{
    if (error == EBUSY)
        return QStringLiteral("Le port parallèle %1 est occupé par un autre pilote (imprimante ?) : "
                              "le libérer ; %2").arg(path, lookedForAgain);
    return unusable(path, error);
}

PpdevPort::PpdevPort(QString path)
    : DevicePort(std::move(path))
{
}

DevicePort::Opened PpdevPort::open()
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return {-1, openProblem(path, errno)};
    if (const int error = claimWithTimeout(fd, claimTimeout); error != 0) {
        if (error != claimTimedOut)
            ::close(fd);
        return {-1, claimProblem(path, error == claimTimedOut ? EBUSY : error)};
    }
    return {fd, {}};
}

bool PpdevPort::put(int fd, std::uint8_t value)
{
    unsigned char data = value;
    return ::ioctl(fd, PPWDATA, &data) == 0;
}

QString PpdevPort::deviceName() const
{
    return QStringLiteral("port parallèle %1").arg(path);
}
