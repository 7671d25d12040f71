// SPDX-License-Identifier: GPL-3.0-or-later
// The byte stream: a regular file or a FIFO that gets each byte as it is written.
#include "module_dll.h"
#include "open_descriptors.h"
#include "port_factory.h"
#include "virtual_clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class StreamPortTest : public QObject {
    Q_OBJECT
private slots:
    void streamFileGetsEveryByte();
    void streamIsNeverCreated();
    void fifoGetsEveryByte();
    void fifoWithoutReader();
    void folderIsNoPort();
    void pathUsedByteForByte();
    void fifoReaderGoesAndComesBack();
    void fifoThatStopsReadingIsKept();
    void secondProgramOnTheSameStream_data();
    void secondProgramOnTheSameStream();
    void fileDeletedWhileInUse();
};

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Bytes buffered, lost or written over instead of appended one by one.
void StreamPortTest::streamFileGetsEveryByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("leds");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    auto port = choosePort(QFile::encodeName(path));
    QVERIFY(port->write(255));
    QCOMPARE(readAll(path), QByteArray("x\xff"));
    QVERIFY(port->write(0));
    QVERIFY(port->write(12));
    QCOMPARE(readAll(path), QByteArray("x\xff\x00\x0c", 4));
    QVERIFY(port->description().contains(path));
}

// A typo in --port that leaves a stray file behind.
void StreamPortTest::streamIsNeverCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("absent");
    auto port = choosePort(QFile::encodeName(path));
    QVERIFY(!port->write(1));
    QVERIFY(!QFile::exists(path));
    QVERIFY(port->description().contains(QStringLiteral("n'existe pas")));
}

// Another driver reading a FIFO missing bytes, or the program dying when that reader goes away.
void StreamPortTest::fifoGetsEveryByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fifo");
    QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    const int reader = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    auto port = choosePort(QFile::encodeName(path));
    QVERIFY(port->write(128));
    QVERIFY(port->write(1));
    char got[2] = {};
    QCOMPARE(::read(reader, got, 2), ssize_t(2));
    QCOMPARE(QByteArray(got, 2), QByteArray("\x80\x01"));
    ::close(reader);
    QVERIFY(!port->write(2)); // the reader went away: reported, and the program goes on
    QVERIFY(port->description().contains(QStringLiteral("Écriture impossible")));
}

// A FIFO that nobody reads freezing the window at the first write.
void StreamPortTest::fifoWithoutReader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fifo");
    QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    auto port = choosePort(QFile::encodeName(path));
    QVERIFY(!port->write(1));
    QVERIFY(port->description().contains(QStringLiteral("Aucun programme ne lit")));
}

// A folder named by --port taken for a parallel port, or written into.
void StreamPortTest::folderIsNoPort()
{
    QTemporaryDir dir;
    auto port = choosePort(QFile::encodeName(dir.path()));
    QVERIFY(!port->write(1));
    QCOMPARE(port->description(),
             QStringLiteral("%1 est un dossier, pas un périphérique : vérifier l'option --port. "
                            "Les voyants s'allument seulement à l'écran.")
                 .arg(dir.path()));
    QVERIFY(QDir(dir.path()).isEmpty());
}

// A path that is not valid text rewritten on its way, so that the bytes go to another file.
void StreamPortTest::pathUsedByteForByte()
{
    QTemporaryDir dir;
    const QByteArray named = QFile::encodeName(dir.path()) + "/leds-\xff";
    const QByteArray rewritten = QFile::encodeName(dir.path()) + "/leds-\xef\xbf\xbd"; // U+FFFD in its place
    for (const QByteArray& path : {named, rewritten}) {
        const int file = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        QVERIFY(file >= 0);
        ::close(file);
    }
    const char* const arguments[] = {"voyantix", "--port", named.constData()};
    auto port = choosePort(::portArgument(3, arguments));
    QVERIFY(port->write(5));
    const auto sizeOf = [](const QByteArray& path) {
        struct stat info {};
        return ::stat(path.constData(), &info) == 0 ? qint64(info.st_size) : qint64(-1);
    };
    const qint64 namedSize = sizeOf(named);
    const qint64 rewrittenSize = sizeOf(rewritten);
    for (const QByteArray& path : {named, rewritten}) // names QTemporaryDir cannot spell
        ::unlink(path.constData());
    QCOMPARE(namedSize, qint64(1));
    QCOMPARE(rewrittenSize, qint64(0));
}

// A program that reads the bytes from a FIFO, stopped and started again, never getting them again.
void StreamPortTest::fifoReaderGoesAndComesBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fifo");
    QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    int reader = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    VirtualClock clock;
    Module_DLL module(choosePort(QFile::encodeName(path)), clock);
    module.writeByte(1);
    ::close(reader);
    module.writeByte(2);
    QVERIFY(module.status().startsWith(QStringLiteral("Écriture impossible")));
    QCOMPARE(descriptorsOn(path), 0);
    module.beginWritingAction();
    module.writeByte(3);
    QVERIFY(module.status().startsWith(QStringLiteral("Aucun programme ne lit le flux %1").arg(path)));
    reader = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    module.writeByte(4); // not an action: still out of reach
    module.beginWritingAction();
    module.writeByte(5);
    char got[4] = {};
    QCOMPARE(::read(reader, got, sizeof got), ssize_t(1));
    QCOMPARE(got[0], '\x05');
    QVERIFY(module.status().startsWith(QStringLiteral("Voyants à l'écran et sur le module")));
    ::close(reader);
}

// A reader that falls behind for a moment (EAGAIN) making the program let the FIFO go for good.
void StreamPortTest::fifoThatStopsReadingIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fifo");
    QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    const int reader = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    VirtualClock clock;
    Module_DLL module(choosePort(QFile::encodeName(path)), clock);
    int written = 0;
    for (module.writeByte(7); !module.missedTheModule(); module.writeByte(7))
        ++written;
    QCOMPARE(descriptorsOn(path), 2); // the reader's and the program's
    QByteArray drained(written, '\0');
    QCOMPARE(::read(reader, drained.data(), drained.size()), ssize_t(written));
    module.beginWritingAction();
    module.writeByte(9);
    char got = 0;
    QCOMPARE(::read(reader, &got, 1), ssize_t(1));
    QCOMPARE(got, '\x09');
    QVERIFY(!module.missedTheModule());
    ::close(reader);
}

// Two programs on one file or FIFO, their counts mixed (1, 2, 3, 1, 4, 2…).
void StreamPortTest::secondProgramOnTheSameStream_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("regular file") << false;
    QTest::newRow("FIFO") << true;
}

void StreamPortTest::secondProgramOnTheSameStream()
{
    QFETCH(bool, fifo);
    QTemporaryDir dir;
    const QString path = dir.filePath("leds");
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(fifo ? ::mkfifo(name.constData(), 0600) : ::close(::creat(name.constData(), 0600)), 0);
    const int reader = fifo ? ::open(name.constData(), O_RDONLY | O_NONBLOCK) : -1;
    auto first = choosePort(name);
    QVERIFY(first->write(1));
    auto second = choosePort(name);
    QVERIFY(!second->write(2));
    QCOMPARE(second->description(),
             QStringLiteral("Le flux %1 est déjà utilisé par un autre programme : fermer celui-ci ; le module "
                            "sera recherché de nouveau à la prochaine action. Les voyants s'allument seulement "
                            "à l'écran.")
                 .arg(path));
    QVERIFY(first->write(3));
    first.reset();
    second->tryAgainAtNextWrite();
    QVERIFY(second->write(4));
    QByteArray received(8, '\0');
    if (fifo)
        received.resize(std::max<ssize_t>(::read(reader, received.data(), received.size()), 0));
    else
        received = readAll(path);
    ::close(reader);
    QCOMPARE(received, QByteArray("\x01\x03\x04"));
}

// A file deleted while in use still reported as driven, its bytes going to the deleted file.
void StreamPortTest::fileDeletedWhileInUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("leds");
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::close(::creat(name.constData(), 0600)), 0);
    VirtualClock clock;
    Module_DLL module(choosePort(name), clock);
    module.writeByte(1);
    QVERIFY(QFile::remove(path));
    module.beginWritingAction();
    module.writeByte(2);
    QVERIFY(module.missedTheModule());
    QVERIFY2(module.status().startsWith(QStringLiteral("Le flux %1 n'existe pas").arg(path)),
             qPrintable(module.status()));
    QCOMPARE(descriptorsOn(path + QStringLiteral(" (deleted)")), 0);
    QCOMPARE(::close(::creat(name.constData(), 0600)), 0);
    module.beginWritingAction();
    module.writeByte(3);
    QCOMPARE(readAll(path), QByteArray("\x03"));
    QVERIFY(module.status().startsWith(QStringLiteral("Voyants à l'écran et sur le module")));
}

QTEST_MAIN(StreamPortTest)
#include "test_stream_port.moc"
