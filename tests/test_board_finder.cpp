// SPDX-License-Identifier: GPL-3.0-or-later
// The module found without --port: the first known board among the names udev gives USB serial lines.
#include "first_module_port.h"
#include "port_factory.h"
#include "pseudo_terminal.h"

#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

// What a name in the folder leads to: the line of a plugged-in board, or nothing.
enum class Target { line, nothing };

struct Entry {
    QString name;
    Target target;
};

const QString microbitV2 = QStringLiteral("usb-Arm_BBC_micro:bit_CMSIS-DAP_9906360200052820-if01");
const QString microbitV1 = QStringLiteral("usb-ARM_DAPLink_CMSIS-DAP_9900000037024e450034200b-if01");
const QString uno = QStringLiteral("usb-Arduino__www.arduino.cc__0043_75833353035351A0A1E1-if00");
const QString ch340 = QStringLiteral("usb-1a86_USB2.0-Serial-if00-port0");
const QString ftdi = QStringLiteral("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");

// A folder of names as /dev/serial/by-id, each a link to a line of its own or to nothing.
class BoardFolder {
public:
    explicit BoardFolder(const QList<Entry>& entries)
    {
        for (const Entry& entry : entries) {
            QString target = folder.filePath(QStringLiteral("unplugged"));
            if (entry.target == Target::line)
                target = lines[entry.name].slave;
            QFile::link(target, folder.filePath(entry.name));
        }
    }

    QString path() const { return folder.path(); }
    QByteArray parallelPort() const { return QFile::encodeName(folder.filePath(QStringLiteral("parport0"))); }
    // The line behind a name; null for any other.
    const PseudoTerminal* line(const QString& name) const { return lines.contains(name) ? &lines.at(name) : nullptr; }
    void plugIn(const QString& name) { QFile::link(lines[name].slave, folder.filePath(name)); }

private:
    QTemporaryDir folder;
    std::map<QString, PseudoTerminal> lines;
};

const QString nothingFound = QStringLiteral("Aucun port parallèle trouvé (%1) ni carte micro:bit ou Arduino branchée "
                                            "en USB : brancher le module ; le module sera recherché de nouveau à la "
                                            "prochaine action. Les voyants s'allument seulement à l'écran.");

} // namespace

class BoardFinderTest : public QObject {
    Q_OBJECT
private slots:
    void firstKnownBoard_data();
    void firstKnownBoard();
    void boardPluggedInLater();
    void portNamedIsTheOnlyOne();
};

// A board not found, or the wrong device written to: another maker's adapter may be wired to
// something else, and a board unplugged leaves a name that leads nowhere.
void BoardFinderTest::firstKnownBoard_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("found"); // the name whose line gets the byte, empty for none
    QTest::addColumn<QString>("model");
    QTest::newRow("none") << QList<Entry>{} << QString() << QString();
    QTest::newRow("micro:bit v2") << QList<Entry>{{microbitV2, Target::line}} << microbitV2 << "micro:bit";
    QTest::newRow("micro:bit v1, by its board id")
        << QList<Entry>{{microbitV1, Target::line}} << microbitV1 << "micro:bit";
    QTest::newRow("Arduino Uno") << QList<Entry>{{uno, Target::line}} << uno << "Arduino";
    QTest::newRow("two boards: the first name")
        << QList<Entry>{{microbitV2, Target::line}, {uno, Target::line}} << uno << "Arduino";
    QTest::newRow("dangling link, then a board")
        << QList<Entry>{{microbitV1, Target::nothing}, {uno, Target::line}} << uno << "Arduino";
    QTest::newRow("dangling link alone") << QList<Entry>{{microbitV2, Target::nothing}} << QString() << QString();
    QTest::newRow("unknown devices") << QList<Entry>{{ch340, Target::line}, {ftdi, Target::line}} << QString()
                                     << QString();
}

void BoardFinderTest::firstKnownBoard()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, found);
    QFETCH(QString, model);
    const BoardFolder boards(entries);
    FirstModulePort port(boards.parallelPort(), boards.path());
    QCOMPARE(port.write(37), !found.isEmpty());
    if (found.isEmpty()) {
        QCOMPARE(port.description(), nothingFound.arg(QString::fromUtf8(boards.parallelPort())));
    } else {
        QCOMPARE(port.description(), QStringLiteral("Module : %1 sur %2.").arg(model, boards.line(found)->slave));
        QCOMPARE(boards.line(found)->receive(1), QByteArray("\x25"));
    }
}

// A board plugged in after the start never found, or found in the middle of a count.
void BoardFinderTest::boardPluggedInLater()
{
    BoardFolder boards({});
    FirstModulePort port(boards.parallelPort(), boards.path());
    QVERIFY(!port.write(1));
    boards.plugIn(microbitV2);
    QVERIFY(!port.write(2)); // the same action goes on on screen only
    port.tryAgainAtNextWrite();
    QVERIFY2(port.write(3), qPrintable(port.description()));
    QCOMPARE(boards.line(microbitV2)->receive(1), QByteArray("\x03"));
    QCOMPARE(port.description(), QStringLiteral("Module : micro:bit sur %1.").arg(boards.line(microbitV2)->slave));
}

// --port names the one device the program writes to, even when it is missing and a board is there.
void BoardFinderTest::portNamedIsTheOnlyOne()
{
    const BoardFolder boards({{microbitV2, Target::line}});
    const QTemporaryDir elsewhere;
    auto port = choosePort(QFile::encodeName(elsewhere.filePath(QStringLiteral("ttyACM9"))), boards.path());
    QVERIFY(!port->write(4));
    port->tryAgainAtNextWrite();
    QVERIFY(!port->write(5));
    QVERIFY(port->description().contains(elsewhere.filePath(QStringLiteral("ttyACM9"))));
}

QTEST_GUILESS_MAIN(BoardFinderTest)
#include "test_board_finder.moc"
