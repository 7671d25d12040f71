// SPDX-License-Identifier: GPL-3.0-or-later
// USB serial boards: the bytes as the board gets them, the line's settings, and a board that is gone.
#include "module_dll.h"
#include "open_descriptors.h"
#include "port_factory.h"
#include "pseudo_terminal.h"
#include "serial_line.h"
#include "virtual_clock.h"

#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>

class SerialPortTest : public QObject {
    Q_OBJECT
private slots:
    void serialBytesArriveUnchanged();
    void serialLineIsRaw9600_8N1();
    void serialBoardThatStopsReading();
    void missingSerialBoard_data();
    void missingSerialBoard();
    void serialProblems_data();
    void serialProblems();
    void linkToASerialLine();
    void secondProgramOnTheSameLine();
    void lineSettingsPutBack_data();
    void lineSettingsPutBack();
    void serialLineHungUpComesBack();
    void linkPointedElsewhere_data();
    void linkPointedElsewhere();
};

// A line left cooked: a newline sent as two bytes, control characters swallowed or echoed.
void SerialPortTest::serialBytesArriveUnchanged()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    auto port = choosePort(QFile::encodeName(line.slave));
    const QByteArray sent("\x0a\x0d\x03\x04\x11\x13\x1a\x7f\xff\x00\x80\x01", 12);
    for (const char byte : sent)
        QVERIFY(port->write(std::uint8_t(byte)));
    QCOMPARE(line.receive(sent.size()), sent);
    QCOMPARE(port->description(),
             QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du port série %1.").arg(line.slave));
}

// A line at the wrong speed or framing, or one that a handshake could stop, as the board sees it.
void SerialPortTest::serialLineIsRaw9600_8N1()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    auto port = choosePort(QFile::encodeName(line.slave));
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
void SerialPortTest::serialBoardThatStopsReading()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    auto port = choosePort(QFile::encodeName(line.slave));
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

// A board that is not plugged in: the window says so, with a serial board's advice, and the LEDs
// still light on screen.
void SerialPortTest::missingSerialBoard_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("line") << "/dev/ttyVOYANTIX-absent";
    QTest::newRow("link by id") << "/dev/serial/by-id/usb-VOYANTIX-absent-if00";
    QTest::newRow("link by place") << "/dev/serial/by-path/pci-VOYANTIX-absent";
}

void SerialPortTest::missingSerialBoard()
{
    QFETCH(QString, path);
    auto port = choosePort(QFile::encodeName(path));
    QVERIFY(!port->write(255));
    QCOMPARE(port->description(),
             SerialLine::problem(QFile::encodeName(path), ENOENT)
                 + QStringLiteral(" Les voyants s'allument seulement à l'écran."));
}

// A refused or unsuitable line reported without telling the teacher what to do.
void SerialPortTest::serialProblems_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("says");
    QTest::newRow("no permission") << EACCES << "ajouter l'utilisateur au groupe dialout";
    QTest::newRow("board unplugged") << ENOENT << "Aucune carte série trouvée";
    QTest::newRow("board gone") << ENODEV << "Aucune carte série trouvée";
    QTest::newRow("not a serial line") << ENOTTY << "n'est pas une ligne série";
    QTest::newRow("used by another program") << EBUSY << "est déjà utilisé par un autre programme";
    QTest::newRow("other failure") << EIO << "inutilisable";
}

void SerialPortTest::serialProblems()
{
    QFETCH(int, error);
    QFETCH(QString, says);
    const QString path = QStringLiteral("/dev/ttyACM0");
    const QString problem = SerialLine::problem(QFile::encodeName(path), error);
    QVERIFY2(problem.contains(says), qPrintable(problem));
    QVERIFY(problem.contains(path));
}

// A board named by a link to its line, as udev makes them, taken for another kind of device.
void SerialPortTest::linkToASerialLine()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    QTemporaryDir dir;
    const QString link = dir.filePath("usb-Arduino_Uno-if00");
    QVERIFY(QFile::link(line.slave, link));
    auto port = choosePort(QFile::encodeName(link));
    QVERIFY(port->write(0x42));
    QCOMPARE(line.receive(1), QByteArray("\x42"));
    QCOMPARE(port->description(),
             QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du port série %1.").arg(link));
}

// Two programs on one board's line, their bytes mixed on the LEDs.
void SerialPortTest::secondProgramOnTheSameLine()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    auto first = choosePort(QFile::encodeName(line.slave));
    QVERIFY(first->write(1));
    auto second = choosePort(QFile::encodeName(line.slave));
    QVERIFY(!second->write(2));
    QCOMPARE(second->description(),
             QStringLiteral("Le port série %1 est déjà utilisé par un autre programme : fermer "
                            "celui-ci ; le module sera recherché de nouveau à la prochaine action. "
                            "Les voyants s'allument seulement à l'écran.")
                 .arg(line.slave));
    QVERIFY(first->write(3));
    QCOMPARE(line.receive(2), QByteArray("\x01\x03"));
    first.reset();
    second->tryAgainAtNextWrite();
    QVERIFY(second->write(4));
    QCOMPARE(line.receive(1), QByteArray("\x04"));
}

// A board's line left raw at 9600 baud, or taken for one program alone, after the program, for the
// next program that uses it.
void SerialPortTest::lineSettingsPutBack_data()
{
    QTest::addColumn<int>("ending"); // 0: the port let go; -1: quick_exit, as FIN and closing the window; or a signal
    QTest::newRow("port let go") << 0;
    QTest::newRow("FIN or the window closed") << -1;
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void SerialPortTest::lineSettingsPutBack()
{
    QFETCH(int, ending);
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    // Kept open, as a terminal program might, so the line keeps whatever settings it is left with.
    const int watcher = ::open(line.slave.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(watcher >= 0);
    const termios before = line.lineSettings();
    QVERIFY(::cfgetospeed(&before) != B9600);
    if (ending == 0) {
        auto port = choosePort(QFile::encodeName(line.slave));
        QVERIFY(port->write(0));
        const termios during = line.lineSettings();
        QCOMPARE(::cfgetospeed(&during), speed_t(B9600));
        QVERIFY(line.takenExclusively());
    } else {
        const pid_t program = ::fork();
        if (program == 0) {
            // The test framework's own handlers give way, as in the program, which has none.
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                std::signal(signal, SIG_DFL);
            Port* port = choosePort(QFile::encodeName(line.slave)).release(); // held until the end, as in the program
            if (!port->write(0))
                ::_exit(3);
            if (ending < 0)
                std::quick_exit(EXIT_SUCCESS);
            ::raise(ending);
            ::_exit(4);
        }
        int status = 0;
        QCOMPARE(::waitpid(program, &status, 0), program);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), ending < 0 ? EXIT_SUCCESS : 128 + ending);
    }
    const termios after = line.lineSettings();
    const bool takenAfter = line.takenExclusively();
    ::close(watcher);
    QVERIFY(!takenAfter);
    QCOMPARE(::cfgetospeed(&after), ::cfgetospeed(&before));
    QCOMPARE(after.c_iflag, before.c_iflag);
    QCOMPARE(after.c_oflag, before.c_oflag);
    // But for DTR, which stays up, so the board does not restart at the program's next start.
    QCOMPARE(after.c_cflag, before.c_cflag & ~HUPCL);
    QCOMPARE(after.c_lflag, before.c_lflag);
}

// A USB serial board pulled out and plugged in again staying dark, or its line held open meanwhile.
void SerialPortTest::serialLineHungUpComesBack()
{
    PseudoTerminal line;
    QVERIFY(!line.slave.isEmpty());
    VirtualClock clock;
    Module_DLL module(choosePort(QFile::encodeName(line.slave)), clock);
    module.writeByte(1);
    QCOMPARE(line.receive(1), QByteArray("\x01"));
    line.hangUp();
    module.writeByte(2);
    QVERIFY(module.missedTheModule());
    QVERIFY2(module.status().startsWith(QStringLiteral("Écriture impossible sur port série %1").arg(line.slave)),
             qPrintable(module.status()));
    QCOMPARE(descriptorsOn(line.slave), 0);
    module.beginWritingAction();
    module.writeByte(3);
    QCOMPARE(line.receive(1), QByteArray("\x03"));
    QCOMPARE(module.status(),
             QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du port série %1.").arg(line.slave));
}

// A link to a board's line pointed at another device during a run: the bytes still went to the old line,
// and the status line still named it.
void SerialPortTest::linkPointedElsewhere_data()
{
    QTest::addColumn<QString>("to");
    QTest::newRow("a regular file") << "file";
    QTest::newRow("another line") << "line";
    QTest::newRow("nothing") << "nothing";
}

void SerialPortTest::linkPointedElsewhere()
{
    QFETCH(QString, to);
    PseudoTerminal line;
    PseudoTerminal other;
    QVERIFY(!line.slave.isEmpty() && !other.slave.isEmpty());
    QTemporaryDir dir;
    const QString link = dir.filePath("voyantix");
    const QString file = dir.filePath("leds");
    QVERIFY(QFile::link(line.slave, link));
    VirtualClock clock;
    Module_DLL module(choosePort(QFile::encodeName(link)), clock);
    module.beginWritingAction();
    module.writeByte(1);
    QCOMPARE(line.receive(1), QByteArray("\x01"));
    QCOMPARE(module.status(),
             QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du port série %1.").arg(link));

    // Pointed elsewhere at once, as udev or a teacher does, while the program runs.
    const QString next = dir.filePath("next");
    if (to == QLatin1String("file")) {
        QFile leds(file);
        QVERIFY(leds.open(QIODevice::WriteOnly));
    }
    if (to != QLatin1String("nothing")) {
        QVERIFY(QFile::link(to == QLatin1String("file") ? file : other.slave, next));
        QCOMPARE(::rename(QFile::encodeName(next).constData(), QFile::encodeName(link).constData()), 0);
    } else {
        QVERIFY(QFile::remove(link));
    }
    module.beginWritingAction();
    module.writeByte(2);
    // The old line let go, its settings put back, and it gets nothing more.
    QCOMPARE(descriptorsOn(line.slave), 0);
    QVERIFY(!line.takenExclusively());
    QCOMPARE(line.receive(1), QByteArray());
    if (to == QLatin1String("file")) {
        QFile leds(file);
        QVERIFY(leds.open(QIODevice::ReadOnly));
        QCOMPARE(leds.readAll(), QByteArray("\x02"));
        QCOMPARE(module.status(),
                 QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du flux d'octets %1.").arg(link));
    } else if (to == QLatin1String("line")) {
        QCOMPARE(other.receive(1), QByteArray("\x02"));
        QCOMPARE(descriptorsOn(other.slave), 1);
        QCOMPARE(module.status(),
                 QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du port série %1.").arg(link));
    } else {
        QVERIFY(module.missedTheModule());
        QCOMPARE(module.status(),
                 SerialLine::problem(QFile::encodeName(link), ENOENT)
                     + QStringLiteral(" Les voyants s'allument seulement à l'écran."));
    }
}

QTEST_MAIN(SerialPortTest)
#include "test_serial_port.moc"
