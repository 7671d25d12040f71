// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's kept choices: how the settings file is read, and that only a regular file is ever written.
#include "kept_choice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class KeptChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void keptTextRead_data();
    void keptTextRead();
    void choiceKeptForTheNextStart_data();
    void choiceKeptForTheNextStart();
    void onlyARegularFileIsWritten_data();
    void onlyARegularFileIsWritten();
    void readOnlyFileKeepsOrTells();
};

namespace {

const QString key = QStringLiteral("voyants/afficherValeur");

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray keptText(const QByteArray& value)
{
    return "[voyants]\nafficherValeur=" + value + "\n";
}

// The file's type as the system sees the path itself, links not followed.
mode_t typeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A null device of the test's own where one can be made: as root, the fault come back would
// otherwise replace the machine's /dev/null with a plain file.
QString nullDeviceIn(const QTemporaryDir& folder)
{
    const QString own = folder.filePath(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return own;
    return QStringLiteral("/dev/null");
}

} // namespace

// A kept choice written by hand as TRUE or 1 ignored, or any other word taken for a choice.
void KeptChoiceTest::keptTextRead_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<bool>("byDefault");
    QTest::addColumn<bool>("read");
    // clang-format off
    QTest::newRow("true")          << QByteArray("true")   << false << true;
    QTest::newRow("TRUE")          << QByteArray("TRUE")   << false << true;
    QTest::newRow("1")             << QByteArray("1")      << false << true;
    QTest::newRow("false")         << QByteArray("false")  << true  << false;
    QTest::newRow("FALSE")         << QByteArray("FALSE")  << true  << false;
    QTest::newRow("0")             << QByteArray("0")      << true  << false;
    QTest::newRow("mixed case")    << QByteArray("True")   << false << false;
    QTest::newRow("other number")  << QByteArray("2")      << false << false;
    QTest::newRow("other word")    << QByteArray("banane") << true  << true;
    QTest::newRow("empty")         << QByteArray()         << true  << true;
    // clang-format on
}

void KeptChoiceTest::keptTextRead()
{
    QFETCH(QByteArray, kept);
    QFETCH(bool, byDefault);
    QFETCH(bool, read);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    QVERIFY(writeFile(file, keptText(kept)));
    QCOMPARE(KeptChoice(file, key, byDefault).value(), read);
}

// A choice lost on its way to the file: a folder not made yet, or a link to the file replaced by a copy.
void KeptChoiceTest::choiceKeptForTheNextStart_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("regular file") << "file";
    QTest::newRow("no folder yet") << "missing folder";
    QTest::newRow("link to a regular file") << "link";
}

void KeptChoiceTest::choiceKeptForTheNextStart()
{
    QFETCH(QString, where);
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    const QString target = folder.filePath(QStringLiteral("shared.conf"));
    if (where == QLatin1String("file"))
        QVERIFY(writeFile(file, "[autre]\ngarde=oui\n"));
    if (where == QLatin1String("missing folder"))
        file = folder.filePath(QStringLiteral("config/voyantix/voyantix.conf"));
    if (where == QLatin1String("link")) {
        QVERIFY(writeFile(target, keptText("false")));
        QVERIFY(QFile::link(target, file));
    }
    QStringList told;
    KeptChoice chosen(file, key, false, [&](const QString& why) { told.append(why); });
    chosen.keep(true);
    QCOMPARE(told, QStringList());
    QCOMPARE(KeptChoice(file, key, false).value(), true);
    if (where == QLatin1String("file"))
        QVERIFY(QSettings(file, QSettings::IniFormat).value(QStringLiteral("autre/garde")) == QStringLiteral("oui"));
    if (where == QLatin1String("link")) {
        QCOMPARE(QFileInfo(file).symLinkTarget(), target);
        QCOMPARE(KeptChoice(target, key, false).value(), true);
    }
}

// The settings path naming a device, a FIFO or a folder: the start hangs in open (FIFO), or, as root,
// the device node or the folder's place is replaced by a plain file; the teacher is not told.
void KeptChoiceTest::onlyARegularFileIsWritten_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("link to a device") << "link to a device";
    QTest::newRow("device") << "device";
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to nothing") << "dangling link";
}

void KeptChoiceTest::onlyARegularFileIsWritten()
{
    QFETCH(QString, what);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    const QByteArray path = QFile::encodeName(file);
    QString device;
    if (what == QLatin1String("link to a device")) {
        device = nullDeviceIn(folder);
        QVERIFY(QFile::link(device, file));
    }
    if (what == QLatin1String("device"))
        ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3));
    if (what == QLatin1String("FIFO"))
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(file));
    if (what == QLatin1String("dangling link"))
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("absent")), file));
    if (typeOf(file) == 0)
        QSKIP("this system cannot make such a file here");
    const mode_t before = typeOf(file);

    QStringList told;
    KeptChoice chosen(file, key, true, [&](const QString& why) { told.append(why); });
    QCOMPARE(chosen.value(), true);
    chosen.keep(false);
    chosen.keep(true);
    chosen.keep(false);
    QCOMPARE(typeOf(file), before);
    if (!device.isEmpty()) {
        QCOMPARE(QFileInfo(file).symLinkTarget(), device);
        QCOMPARE(typeOf(device), mode_t(S_IFCHR));
    }
    QCOMPARE(KeptChoice(file, key, true).value(), true);
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("absent"))));
    QCOMPARE(told,
             QStringList{QStringLiteral("Choix gardé pour cette fois seulement : %1 n'est pas un fichier ordinaire.")
                             .arg(file)});
}

// A read-only settings file that silently keeps nothing: either the choice is kept, or the teacher is told.
void KeptChoiceTest::readOnlyFileKeepsOrTells()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    QVERIFY(writeFile(file, keptText("true")));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QStringList told;
    KeptChoice chosen(file, key, false, [&](const QString& why) { told.append(why); });
    QCOMPARE(chosen.value(), true);
    chosen.keep(false);
    const bool kept = !KeptChoice(file, key, false).value();
    QCOMPARE(told.isEmpty(), kept);
    if (!kept)
        QCOMPARE(told,
                 QStringList{
                     QStringLiteral("Choix gardé pour cette fois seulement : %1 ne peut pas être écrit.").arg(file)});
    QCOMPARE(typeOf(file), mode_t(S_IFREG));
}

QTEST_GUILESS_MAIN(KeptChoiceTest)
#include "test_kept_choice.moc"
