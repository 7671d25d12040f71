// SPDX-License-Identifier: GPL-3.0-or-later
// Modules beyond the parallel port: serial boards, FTDI adapters, and which back-end --port picks.
#include "form_fixture.h"
#include "ftdi_port.h"
#include "port_factory.h"
#include "ppdev_port.h"
#include "pseudo_terminal.h"
#include "serial_port.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class MorePortsTest : public QObject {
    Q_OBJECT
private slots:
    void backEndChoice_data();
    void backEndChoice();
    void serialBytesArriveUnchanged();
    void serialLineIsRaw9600_8N1();
    void serialBoardThatStopsReading();
    void missingSerialBoard();
    void serialProblems_data();
    void serialProblems();
    void missingFtdiAdapter();
    void ftdiProblems_data();
    void ftdiProblems();
    void usbPrinterAdapter_data();
    void usbPrinterAdapter();
};

// A device handed to the wrong back-end, such as a serial board treated as a parallel port,
// or a device written to although --port did not name it.
void MorePortsTest::backEndChoice_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("device");
    QTest::newRow("no --port") << "" << "port parallèle /dev/parport0";
    QTest::newRow("second parallel port") << "/dev/parport1" << "port parallèle /dev/parport1";
    QTest::newRow("USB serial board") << "/dev/ttyACM0" << "port série /dev/ttyACM0";
    QTest::newRow("USB serial adapter") << "/dev/ttyUSB0" << "port série /dev/ttyUSB0";
    QTest::newRow("FTDI adapter") << "ftdi" << "port USB (adaptateur FTDI)";
    QTest::newRow("byte stream") << "leds.bin" << "flux d'octets leds.bin";
}

void MorePortsTest::backEndChoice()
{
    QFETCH(QString, argument);
    QFETCH(QString, device);
    const auto port = choosePort(argument);
    QCOMPARE(port->description(), QStringLiteral("Voyants à l'écran. Module attendu sur le %1 : "
                                                 "« Test de la liaison » le vérifie.").arg(device));
}

// A line left cooked: a newline sent as two bytes, control characters swallowed or echoed.
void MorePortsTest::serialBytesArriveUnchanged()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    auto port = choosePort(line.slave);
    const QByteArray sent("\x0a\x0d\x03\x04\x11\x13\x1a\x7f\xff\x00\x80\x01", 12);
    for (const char byte : sent)
        QVERIFY(port->write(std::uint8_t(byte)));
    QCOMPARE(line.receive(sent.size()), sent);
    QCOMPARE(port->description(),
             QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du port série %1.").arg(line.slave));
}

// A line at the wrong speed or framing, or one that a handshake could stop, as the board sees it.
void MorePortsTest::serialLineIsRaw9600_8N1()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    auto port = choosePort(line.slave);
    QVERIFY(port->write(0));
    const termios settings = line.lineSettings();
    QCOMPARE(::cfgetospeed(&settings), speed_t(B9600));
    QCOMPARE(::cfgetispeed(&settings), speed_t(B9600));
    QCOMPARE(settings.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QCOMPARE(settings.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    // DTR stays up when the program ends, so the board does not restart at its next start.
    QCOMPARE(settings.c_cflag & HUPCL, tcflag_t(0));
    QCOMPARE(settings.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), tcflag_t(0));
    QCOMPARE(settings.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(settings.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | PARMRK), tcflag_t(0));
}

// A board that no longer reads freezing the window at a write.
void MorePortsTest::serialBoardThatStopsReading()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    auto port = choosePort(line.slave);
    // Far more than the kernel buffers for a line: some write must fail before the end.
    constexpr int manyBytes = 1 << 20;
    int written = 0;
    while (written < manyBytes && port->write(0x55))
        ++written;
    QVERIFY(written > 0);
    QVERIFY(written < manyBytes);
    QVERIFY(port->description().startsWith(QStringLiteral("Écriture impossible sur port série %1").arg(line.slave)));
    QVERIFY(!port->write(0x55));
}

// A board that is not plugged in: the window says so, the LEDs still light on screen.
void MorePortsTest::missingSerialBoard()
{
    const QString path = QStringLiteral("/dev/ttyVOYANTIX-absent");
    auto port = choosePort(path);
    QVERIFY(!port->write(255));
    QCOMPARE(port->description(),
             SerialPort::problem(path, ENOENT) + QStringLiteral(" Les voyants s'allument seulement à l'écran."));
}

// A refused or unsuitable line reported without telling the teacher what to do.
void MorePortsTest::serialProblems_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("says");
    QTest::newRow("no permission") << EACCES << "ajouter l'utilisateur au groupe dialout";
    QTest::newRow("board unplugged") << ENOENT << "Aucune carte série trouvée";
    QTest::newRow("board gone") << ENODEV << "Aucune carte série trouvée";
    QTest::newRow("not a serial line") << ENOTTY << "n'est pas une ligne série";
    QTest::newRow("other failure") << EIO << "inutilisable";
}

void MorePortsTest::serialProblems()
{
    QFETCH(int, error);
    QFETCH(QString, says);
    const QString path = QStringLiteral("/dev/ttyACM0");
    const QString problem = SerialPort::problem(path, error);
    QVERIFY2(problem.contains(says), qPrintable(problem));
    QVERIFY(problem.contains(path));
}

// No FTDI adapter plugged in: the window says so and the on-screen LEDs go on working.
void MorePortsTest::missingFtdiAdapter()
{
    VirtualClock clock;
    Module_DLL module(choosePort(QStringLiteral("ftdi")), clock);
    Form1 form(module, [] {});
    QList<int> shown;
    connect(&module, &Module_DLL::byteWritten, this, [&](std::uint8_t value) { shown.append(value); });
    QTest::mouseClick(form.findChild<QAbstractButton*>("Test"), Qt::LeftButton);
    QCOMPARE(shown, (QList<int>{255, 0}));
    const QString status = form.findChild<QLabel*>("etat")->text();
    if (status.startsWith(QStringLiteral("Voyants à l'écran et sur le module")))
        QSKIP("an FTDI adapter is plugged in: it got the link test");
    QVERIFY2(status.startsWith(QStringLiteral("Aucun adaptateur FTDI trouvé")), qPrintable(status));
    QVERIFY(status.endsWith(QStringLiteral("Les voyants s'allument seulement à l'écran.")));
}

// An adapter that cannot be opened reported without telling the teacher what to do.
void MorePortsTest::ftdiProblems_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("says");
    QTest::newRow("not plugged in") << -3 << "Aucun adaptateur FTDI trouvé (FT232R ou FT245R) : le brancher";
    QTest::newRow("no permission") << -4 << "Accès refusé à l'adaptateur FTDI (reason) : autoriser l'utilisateur";
    QTest::newRow("held by another program") << -5 << "occupé par un autre programme";
    QTest::newRow("bit-bang refused") << -1 << "Adaptateur FTDI inutilisable (reason).";
}

void MorePortsTest::ftdiProblems()
{
    QFETCH(int, result);
    QFETCH(QString, says);
    const QString problem = FtdiPort::openProblem(result, QStringLiteral("reason"));
    QVERIFY2(problem.contains(says), qPrintable(problem));
}

// A PC whose only "parallel port" is a USB printer cable, left wondering why the LEDs stay dark.
void MorePortsTest::usbPrinterAdapter_data()
{
    QTest::addColumn<QStringList>("usbDevices");
    QTest::addColumn<bool>("namesAlternatives");
    QTest::newRow("USB printer adapter") << QStringList{"hiddev0", "lp0"} << true;
    QTest::newRow("other USB devices only") << QStringList{"hiddev0"} << false;
    QTest::newRow("no USB device") << QStringList{} << false;
}

void MorePortsTest::usbPrinterAdapter()
{
    QFETCH(QStringList, usbDevices);
    QFETCH(bool, namesAlternatives);
    QTemporaryDir usb;
    for (const QString& device : usbDevices) {
        QFile file(usb.filePath(device));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString path = QStringLiteral("/dev/parport0");
    const QString problem = PpdevPort::openProblem(path, ENOENT, usb.path());
    QVERIFY(problem.startsWith(QStringLiteral("Aucun port parallèle trouvé (/dev/parport0)")));
    QCOMPARE(problem.contains(QStringLiteral("adaptateur USB-imprimante (%1) ne peut pas piloter les voyants")
                                  .arg(usb.filePath("lp0"))),
             namesAlternatives);
    QCOMPARE(problem.contains(QStringLiteral("--port /dev/ttyACM0")), namesAlternatives);
    QCOMPARE(problem.contains(QStringLiteral("--port ftdi")), namesAlternatives);
}

QTEST_MAIN(MorePortsTest)
#include "test_more_ports.moc"
