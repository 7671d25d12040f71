// SPDX-License-Identifier: GPL-3.0-or-later
// USB serial boards: the bytes as the board gets them, the line's settings, and a board that is gone.
#include "port_factory.h"
#include "pseudo_terminal.h"
#include "serial_port.h"

#include <QtTest>

class SerialPortTest : public QObject {
    Q_OBJECT
private slots:
    void serialBytesArriveUnchanged();
    void serialLineIsRaw9600_8N1();
    void serialBoardThatStopsReading();
    void missingSerialBoard();
    void serialProblems_data();
    void serialProblems();
};

// A line left cooked: a newline sent as two bytes, control characters swallowed or echoed.
void SerialPortTest::serialBytesArriveUnchanged()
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
void SerialPortTest::serialLineIsRaw9600_8N1()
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
void SerialPortTest::serialBoardThatStopsReading()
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
void SerialPortTest::missingSerialBoard()
{
    const QString path = QStringLiteral("/dev/ttyVOYANTIX-absent");
    auto port = choosePort(path);
    QVERIFY(!port->write(255));
    QCOMPARE(port->description(),
             SerialPort::problem(path, ENOENT) + QStringLiteral(" Les voyants s'allument seulement à l'écran."));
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
    QTest::newRow("other failure") << EIO << "inutilisable";
}

void SerialPortTest::serialProblems()
{
    QFETCH(int, error);
    QFETCH(QString, says);
    const QString path = QStringLiteral("/dev/ttyACM0");
    const QString problem = SerialPort::problem(path, error);
    QVERIFY2(problem.contains(says), qPrintable(problem));
    QVERIFY(problem.contains(path));
}

QTEST_MAIN(SerialPortTest)
#include "test_serial_port.moc"
