// SPDX-License-Identifier: GPL-3.0-or-later
// The byte stream: a regular file or a FIFO that gets each byte as it is written.
#include "port_factory.h"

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
    QCOMPARE(port->description(), QStringLiteral("%1 est un dossier, pas un périphérique : vérifier l'option --port. "
                                                 "Les voyants s'allument seulement à l'écran.").arg(dir.path()));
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

QTEST_MAIN(StreamPortTest)
#include "test_stream_port.moc"
