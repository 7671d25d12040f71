// SPDX-License-Identifier: GPL-3.0-or-later
// Which back-end --port picks for the device it names.
#include "port_factory.h"
#include "pseudo_terminal.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class PortChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void backEndChoice_data();
    void backEndChoice();
    void deviceThatAppearsLater_data();
    void deviceThatAppearsLater();
    void portArgument_data();
    void portArgument();
};

// A device handed to the wrong back-end, such as a serial board treated as a parallel port,
// or a device written to although --port did not name it.
// clang-format off
void PortChoiceTest::backEndChoice_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("device");
    QTest::newRow("no --port") << "" << "port parallèle /dev/parport0";
    QTest::newRow("second parallel port") << "/dev/parport1" << "port parallèle /dev/parport1";
    QTest::newRow("USB serial board") << "/dev/ttyACM0" << "port série /dev/ttyACM0";
    QTest::newRow("USB serial adapter") << "/dev/ttyUSB0" << "port série /dev/ttyUSB0";
    QTest::newRow("FTDI adapter") << "ftdi" << "port USB (adaptateur FTDI)";
    QTest::newRow("byte stream") << "leds.bin" << "flux d'octets leds.bin";
    QTest::newRow("board unplugged, by its id") << "/dev/serial/by-id/usb-Arduino_Uno_8573-if00"
                                                << "port série /dev/serial/by-id/usb-Arduino_Uno_8573-if00";
    QTest::newRow("board unplugged, by its place") << "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0"
                                                   << "port série /dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0";
    QTest::newRow("board unplugged, by a udev rule's name") << "/dev/voyantix-absent" << "port série /dev/voyantix-absent";
    QTest::newRow("folder") << "/dev" << "flux d'octets /dev";
}
// clang-format on

void PortChoiceTest::backEndChoice()
{
    QFETCH(QString, argument);
    QFETCH(QString, device);
    const auto port = choosePort(QFile::encodeName(argument));
    QCOMPARE(port->description(),
             QStringLiteral("Voyants à l'écran. Module attendu sur le %1 : "
                            "« Test de la liaison » le vérifie.")
                 .arg(device));
}

// A device named before it is there driven as its name suggested, not as what it is: a board's line
// written to as a cooked byte stream, or taken for a parallel port; a FIFO taken for a serial line.
void PortChoiceTest::deviceThatAppearsLater_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fifo"); // what appears: a FIFO, or a board's line (a link to a pseudo-terminal)
    QTest::newRow("board, outside /dev") << QDir::tempPath() << "board" << false;
    QTest::newRow("board, by a udev rule's name") << "/dev/shm"
                                                  << "voyantix" << false;
    QTest::newRow("FIFO, named as a line") << "/dev/shm"
                                           << "ttyLEDS" << true;
}

void PortChoiceTest::deviceThatAppearsLater()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, fifo);
    QTemporaryDir dir(folder + QStringLiteral("/voyantix-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    auto port = choosePort(QFile::encodeName(path));
    QVERIFY(!port->write(1));
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    int reader = -1;
    if (fifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    } else {
        QVERIFY(QFile::link(line.slave, path));
    }
    port->tryAgainAtNextWrite();
    QVERIFY2(port->write(10), qPrintable(port->description()));
    QCOMPARE(port->description(),
             QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du %1 %2.")
                 .arg(fifo ? QStringLiteral("flux d'octets") : QStringLiteral("port série"), path));
    if (fifo) {
        char got[4] = {};
        QCOMPARE(::read(reader, got, sizeof got), ssize_t(1));
        QCOMPARE(got[0], '\n');
        ::close(reader);
    } else {
        // Raw: a newline arrives alone, not after a carriage return; and the line is this program's alone.
        QCOMPARE(line.receive(1), QByteArray("\n"));
        const termios settings = line.lineSettings();
        QCOMPARE(::cfgetospeed(&settings), speed_t(B9600));
        QVERIFY(line.takenExclusively());
    }
}

// The device named on the command line missed, or another argument taken for it.
void PortChoiceTest::portArgument_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("none") << QByteArrayList{"-platform", "offscreen"} << QByteArray();
    QTest::newRow("separate") << QByteArrayList{"--port", "/dev/ttyACM0"} << QByteArray("/dev/ttyACM0");
    QTest::newRow("joined") << QByteArrayList{"--port=/dev/ttyUSB0"} << QByteArray("/dev/ttyUSB0");
    QTest::newRow("last one counts") << QByteArrayList{"--port", "a", "--port=b"} << QByteArray("b");
    QTest::newRow("not text") << QByteArrayList{"--port", "leds-\xff\xfe"} << QByteArray("leds-\xff\xfe");
    QTest::newRow("after --") << QByteArrayList{"--", "--port", "a"} << QByteArray();
    QTest::newRow("another option") << QByteArrayList{"--portable", "a"} << QByteArray();
}

void PortChoiceTest::portArgument()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, path);
    QList<const char*> argv{"voyantix"};
    for (const QByteArray& argument : arguments)
        argv.append(argument.constData());
    QCOMPARE(::portArgument(int(argv.size()), argv.constData()), path);
}

QTEST_MAIN(PortChoiceTest)
#include "test_port_choice.moc"
