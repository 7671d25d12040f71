// SPDX-License-Identifier: GPL-3.0-or-later
// The parallel port through ppdev: what the teacher is told when it cannot be reached.
#include "ppdev_port.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <sys/file.h>

class ParallelPortTest : public QObject {
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void usbPrinterAdapter_data();
    void usbPrinterAdapter();
    void secondProgramOnTheSameParallelPort();
};

// A refused or busy port reported without telling the teacher what to do.
void ParallelPortTest::problems_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("claiming");
    QTest::addColumn<QString>("says");
    QTest::newRow("no permission") << EACCES << false << "ajouter l'utilisateur au groupe lp";
    QTest::newRow("no device") << ENOENT << false << "Aucun port parallèle trouvé";
    QTest::newRow("no driver") << ENXIO << false << "Aucun port parallèle trouvé";
    QTest::newRow("held by another driver") << EBUSY << true << "occupé par un autre pilote";
    QTest::newRow("used by another program") << EWOULDBLOCK << true << "déjà utilisé par un autre programme";
    QTest::newRow("not a parallel port") << ENOTTY << true << "inutilisable";
}

void ParallelPortTest::problems()
{
    QFETCH(int, error);
    QFETCH(bool, claiming);
    QFETCH(QString, says);
    const QString path = QStringLiteral("/dev/parport0");
    const QString problem = claiming ? PpdevPort::claimProblem(QFile::encodeName(path), error)
                                     : PpdevPort::openProblem(QFile::encodeName(path), error);
    QVERIFY2(problem.contains(says), qPrintable(problem));
    QVERIFY(problem.contains(path));
}

// A PC whose only "parallel port" is a USB printer cable, left wondering why the LEDs stay dark.
void ParallelPortTest::usbPrinterAdapter_data()
{
    QTest::addColumn<QStringList>("usbDevices");
    QTest::addColumn<bool>("namesAlternatives");
    QTest::newRow("USB printer adapter") << QStringList{"hiddev0", "lp0"} << true;
    QTest::newRow("other USB devices only") << QStringList{"hiddev0"} << false;
    QTest::newRow("no USB device") << QStringList{} << false;
}

void ParallelPortTest::usbPrinterAdapter()
{
    QFETCH(QStringList, usbDevices);
    QFETCH(bool, namesAlternatives);
    QTemporaryDir usb;
    for (const QString& device : usbDevices) {
        QFile file(usb.filePath(device));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString path = QStringLiteral("/dev/parport0");
    const QString problem = PpdevPort::openProblem(QFile::encodeName(path), ENOENT, usb.path());
    QVERIFY(problem.startsWith(QStringLiteral("Aucun port parallèle trouvé (/dev/parport0)")));
    QCOMPARE(problem.contains(QStringLiteral("adaptateur USB-imprimante (%1) ne peut pas piloter les voyants")
                                  .arg(usb.filePath("lp0"))),
             namesAlternatives);
    QCOMPARE(problem.contains(QStringLiteral("--port /dev/ttyACM0")), namesAlternatives);
    QCOMPARE(problem.contains(QStringLiteral("--port ftdi")), namesAlternatives);
}

// Two programs on one parallel port: the second finds the port locked, as a second VOYANTIX
// does, and writes nothing (a plain file stands for the device).
void ParallelPortTest::secondProgramOnTheSameParallelPort()
{
    QTemporaryFile device;
    QVERIFY(device.open());
    QCOMPARE(::flock(device.handle(), LOCK_EX | LOCK_NB), 0);
    PpdevPort port(QFile::encodeName(device.fileName()));
    QVERIFY(!port.write(1));
    QVERIFY2(port.description().startsWith(
                 QStringLiteral("Le port parallèle %1 est déjà utilisé par un autre programme").arg(device.fileName())),
             qPrintable(port.description()));
    QCOMPARE(QFileInfo(device.fileName()).size(), 0);
}

QTEST_MAIN(ParallelPortTest)
#include "test_parallel_port.moc"
