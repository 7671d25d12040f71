// SPDX-License-Identifier: GPL-3.0-or-later
#include "ppdev_port.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <mutex>
#include <pthread.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int claimTimedOut = -1;

// A signal whose handler does nothing, so that it only ends a system call with EINTR (it is set
// without SA_RESTART). SIGURG is ignored by default, so a stray one harms nothing.
void setUpClaimInterrupt()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGURG, &action, nullptr);
    });
}

// The claim sleeps for as long as another driver holds the port, so it runs on a thread of its
// own. The window's thread waits for it without running the event loop, so that no other handler
// can start inside this one, and only about a frame, so that the window never visibly stalls: a free
// port is claimed within microseconds, while a port that another driver holds stays held for
// seconds, far longer than the window could wait, so a short wait reports it busy as a long one
// would. Past the wait the claim is interrupted, never left waiting: the kernel holds one lock over
// every ppdev device while a claim waits, so a waiting claim would keep the program that holds the
// port from ever releasing it.
int claimWithTimeout(int fd, std::chrono::milliseconds timeout)
{
    setUpClaimInterrupt();
    std::promise<int> outcome;
    std::future<int> settled = outcome.get_future();
    std::thread claim([&] { outcome.set_value(::ioctl(fd, PPCLAIM) == 0 ? 0 : errno); });
    // Sent again until it lands, since the thread may not have entered the claim yet.
    for (auto wait = timeout; settled.wait_for(wait) != std::future_status::ready; wait = std::chrono::milliseconds(1))
        ::pthread_kill(claim.native_handle(), SIGURG);
    claim.join();
    const int error = settled.get();
    return error == EINTR ? claimTimedOut : error;
}

// Any other failure, in the system's words.
QString unusable(const QByteArray& path, int error)
{
    return QCoreApplication::translate("PpdevPort", "Port parallèle %1 inutilisable (%2).")
        .arg(shownPath(path), systemError(error));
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
        return QCoreApplication::translate("PpdevPort",
                                           "Accès refusé à %1 : ajouter l'utilisateur au groupe lp, "
                                           "puis rouvrir la session.")
            .arg(path);
    if (error == ENOENT || error == ENXIO || error == ENODEV) {
        const QFileInfoList printers =
            QDir(usbPrinters).entryInfoList({QStringLiteral("lp*")}, QDir::Files | QDir::System);
        if (!printers.isEmpty())
            return QCoreApplication::translate("PpdevPort",
                                               "Aucun port parallèle trouvé (%1) ; un adaptateur USB-imprimante (%2) "
                                               "ne peut pas piloter les voyants : brancher le module par une carte "
                                               "série USB (--port /dev/ttyACM0) ou un adaptateur FTDI (--port ftdi).")
                .arg(path, shownPath(QFile::encodeName(printers.first().filePath())));
        return QCoreApplication::translate("PpdevPort",
                                           "Aucun port parallèle trouvé (%1) : brancher le module sur un PC "
                                           "qui en a un (modules parport_pc et ppdev chargés).")
            .arg(path);
    }
    return unusable(rawPath, error);
}

QString PpdevPort::claimProblem(const QByteArray& path, int error)
{
    if (error == EWOULDBLOCK)
        return usedByAnotherProgram(QCoreApplication::translate("PpdevPort", "Le port parallèle"), path);
    if (error == EBUSY)
        return QCoreApplication::translate("PpdevPort",
                                           "Le port parallèle %1 est occupé par un autre pilote (imprimante ?) : "
                                           "le libérer ; %2")
            .arg(shownPath(path), lookedForAgain());
    return unusable(path, error);
}

namespace {
const Ppdev ppdev;
} // namespace

PpdevPort::PpdevPort(QByteArray path)
    : DevicePort(std::move(path), ppdev)
{
}

DeviceKind::Opened Ppdev::open(const QByteArray& path) const
{
    const int port = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (port < 0)
        return {-1, PpdevPort::openProblem(path, errno)};
    if (!lockPort(port)) {
        const int error = errno;
        ::close(port);
        return {-1, PpdevPort::claimProblem(path, error)};
    }
    if (const int error = claimWithTimeout(port, claimTimeout); error != 0) {
        ::close(port);
        return {-1, PpdevPort::claimProblem(path, error == claimTimedOut ? EBUSY : error)};
    }
    return {port, {}};
}

bool Ppdev::put(int fd, std::uint8_t value) const
{
    unsigned char data = value;
    return ::ioctl(fd, PPWDATA, &data) == 0;
}

QString Ppdev::name(const QByteArray& path) const
{
    return QCoreApplication::translate("PpdevPort", "port parallèle %1").arg(shownPath(path));
}
