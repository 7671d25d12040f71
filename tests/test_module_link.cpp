// SPDX-License-Identifier: GPL-3.0-or-later
// The link to the module: ports that reach their device or say why not, and the real hold.
#include "form_fixture.h"
#include "ppdev_port.h"
#include "port_factory.h"
#include "steady_clock.h"
#include "stream_port.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class ModuleLinkTest : public QObject {
    Q_OBJECT
private slots:
    void streamFileGetsEveryByte();
    void streamIsNeverCreated();
    void fifoGetsEveryByte();
    void fifoWithoutReader();
    void unreachableParallelPort_data();
    void unreachableParallelPort();
    void problems_data();
    void problems();
    void onlyTheDataRegisterIsWired();
    void realHoldIsNeverEarly();
};

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Bytes buffered, lost or written over instead of appended one by one.
void ModuleLinkTest::streamFileGetsEveryByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("leds");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    auto port = choosePort(path);
    QVERIFY(port->write(255));
    QCOMPARE(readAll(path), QByteArray("x\xff"));
    QVERIFY(port->write(0));
    QVERIFY(port->write(12));
    QCOMPARE(readAll(path), QByteArray("x\xff\x00\x0c", 4));
    QVERIFY(port->description().contains(path));
}

// A typo in --port that leaves a stray file behind.
void ModuleLinkTest::streamIsNeverCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("absent");
    auto port = choosePort(path);
    QVERIFY(!port->write(1));
    QVERIFY(!QFile::exists(path));
    QVERIFY(port->description().contains(QStringLiteral("n'existe pas")));
}

// Another driver reading a FIFO missing bytes, or the program dying when that reader goes away.
void ModuleLinkTest::fifoGetsEveryByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fifo");
    QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    const int reader = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    auto port = choosePort(path);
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
void ModuleLinkTest::fifoWithoutReader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fifo");
    QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    auto port = choosePort(path);
    QVERIFY(!port->write(1));
    QVERIFY(port->description().contains(QStringLiteral("Aucun programme ne lit")));
}

// A PC with no parallel port, or one the pupil may not use: the window says why, the LEDs still light on screen.
void ModuleLinkTest::unreachableParallelPort_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "/dev/parport-absent" << "Aucun port parallèle trouvé (/dev/parport-absent)";
    // Refused even to root, so the case holds on every machine that runs the tests.
    QTest::newRow("refused") << "/sys/kernel/notes" << "Accès refusé à /sys/kernel/notes : ajouter l'utilisateur au groupe lp";
}

void ModuleLinkTest::unreachableParallelPort()
{
    QFETCH(QString, path);
    QFETCH(QString, says);
    VirtualClock clock;
    Module_DLL module(std::make_unique<PpdevPort>(path), clock);
    Form1 form(module, [] {});
    auto* status = form.findChild<QLabel*>("etat");
    QVERIFY(status->text().contains(QStringLiteral("Test de la liaison")));
    QCOMPARE(status->palette().color(QPalette::WindowText), form.palette().color(QPalette::WindowText));
    QList<int> shown;
    connect(&module, &Module_DLL::byteWritten, this, [&](std::uint8_t value) { shown.append(value); });
    QTest::mouseClick(form.findChild<QAbstractButton*>("Test"), Qt::LeftButton);
    QCOMPARE(shown, (QList<int>{255, 0}));
    QVERIFY2(status->text().startsWith(says), qPrintable(status->text()));
    QVERIFY(status->text().contains(QStringLiteral("seulement à l'écran")));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(176, 0, 0)); // stands out
}

// A refused or busy port reported without telling the teacher what to do.
void ModuleLinkTest::problems_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("claiming");
    QTest::addColumn<QString>("says");
    QTest::newRow("no permission") << EACCES << false << "ajouter l'utilisateur au groupe lp";
    QTest::newRow("no device") << ENOENT << false << "Aucun port parallèle trouvé";
    QTest::newRow("no driver") << ENXIO << false << "Aucun port parallèle trouvé";
    QTest::newRow("held by another driver") << EBUSY << true << "occupé par un autre pilote";
    QTest::newRow("not a parallel port") << ENOTTY << true << "inutilisable";
}

void ModuleLinkTest::problems()
{
    QFETCH(int, error);
    QFETCH(bool, claiming);
    QFETCH(QString, says);
    const QString path = QStringLiteral("/dev/parport0");
    const QString problem = claiming ? PpdevPort::claimProblem(path, error) : PpdevPort::openProblem(path, error);
    QVERIFY2(problem.contains(says), qPrintable(problem));
    QVERIFY(problem.contains(path));
}

// A stray address or a value above a byte reaching the LEDs.
void ModuleLinkTest::onlyTheDataRegisterIsWired()
{
    VirtualClock clock;
    auto* port = new RecordingPort(clock);
    Module_DLL module{std::unique_ptr<Port>(port), clock};
    module.Out32(889, 1);
    module.Out32(888, 0x1FF);
    QCOMPARE(port->bytes(), QList<int>{255});
}

// A hold that ends before its time on the real clock.
void ModuleLinkTest::realHoldIsNeverEarly()
{
    SteadyClock clock;
    for (const double seconds : {0.1, 0.0015, 0.02}) {
        const auto start = clock.now();
        auto* port = new RecordingPort(clock);
        Module_DLL module{std::unique_ptr<Port>(port), clock};
        module.attendre(seconds);
        QVERIFY(clock.now() - start >= std::chrono::duration<double>(seconds));
    }
}

QTEST_MAIN(ModuleLinkTest)
#include "test_module_link.moc"
