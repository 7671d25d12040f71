// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's kept choices and the pupils' best scores: how the settings file is read, that only a
// regular file is ever written, that a write lands whole or changes nothing, and that two programs on
// one account never undo each other.
#include "best_scores.h"
#include "kept_choice.h"
#include "settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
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
    void readAsQSettingsReads_data();
    void readAsQSettingsReads();
    void handEditedFileKeptAsItIs();
    void writeFailingAtEachStep_data();
    void writeFailingAtEachStep();
    void systemRefusesTheWrite_data();
    void systemRefusesTheWrite();
    void noTemporaryFolder_data();
    void noTemporaryFolder();
    void tooLargeFile_data();
    void tooLargeFile();
    void twoProgramsKeepBothBests_data();
    void twoProgramsKeepBothBests();
    void killedDuringWrites();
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

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in a folder, hidden files too.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const QString tenAtFourBits = QStringLiteral("exercices/lire-le-nombre/4-bits/dix-questions");
const QString tenAtEightBits = QStringLiteral("exercices/lire-le-nombre/8-bits/dix-questions");

// The file the issue started from: a pupil's best score and the teacher's choice, as QSettings wrote them.
const QByteArray keptByQSettings("[exercices]\nlire-le-nombre\\4-bits\\dix-questions=9/10\n\n"
                                 "[voyants]\nafficherValeur=true\n");

QString cannotBeWritten(const QString& file)
{
    return QStringLiteral("Choix gardé pour cette fois seulement : %1 ne peut pas être écrit.").arg(file);
}

QString diskFull(const QString& file)
{
    return QStringLiteral("Choix gardé pour cette fois seulement : le disque est plein, %1 ne peut pas être écrit.")
        .arg(file);
}

QString tooLarge(const QString& file)
{
    return QStringLiteral("Réglages par défaut : %1 dépasse 1 Mio, il n'est ni lu ni modifié.").arg(file);
}

// A step of the write that fails, the others going through to the system.
enum class Step { MakeTemporary, Write, Flush, Sync, Close, Rename };

SettingsDisk failingAt(Step step, int error)
{
    SettingsDisk disk = SettingsDisk::real();
    const auto fail = [error] {
        errno = error;
        return -1;
    };
    if (step == Step::MakeTemporary)
        disk.makeTemporary = [fail](char*) { return fail(); };
    if (step == Step::Write)
        disk.write = [fail](int, const char*, size_t) -> ssize_t { return fail(); };
    // A full disk takes the first bytes, then no more: what is left to flush never lands.
    if (step == Step::Flush)
        disk.write = [fail, first = true](int fd, const char* data, size_t size) mutable -> ssize_t {
            if (!std::exchange(first, false) || size < 2)
                return fail();
            return ::write(fd, data, size / 2);
        };
    if (step == Step::Sync)
        disk.sync = [fail](int) { return fail(); };
    // The descriptor is gone whether close fails or not, as on Linux.
    if (step == Step::Close)
        disk.close = [fail](int fd) {
            ::close(fd);
            return fail();
        };
    if (step == Step::Rename)
        disk.rename = [fail](const char*, const char*) { return fail(); };
    return disk;
}

// A child process, as another VOYANTIX on the account: runs work and ends with its code, never
// returning into the test.
template <typename Work>
pid_t inAnotherProgram(Work work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    return child;
}

int exitCodeOf(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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

// A file QSettings wrote, or that a teacher edited the way QSettings reads it, read otherwise: a
// choice or a best score lost when the program changed how it reads the file.
void KeptChoiceTest::readAsQSettingsReads_data()
{
    QTest::addColumn<QByteArray>("text");
    // clang-format off
    QTest::newRow("QSettings' own")     << keptByQSettings;
    QTest::newRow("General section")    << QByteArray("[General]\nvoyants\\afficherValeur=true\nautre=1\n");
    QTest::newRow("no section")         << QByteArray("autre=oui\n[voyants]\nafficherValeur=1\n");
    QTest::newRow("blanks and comment") << QByteArray("[voyants]\n  afficherValeur  =  TRUE   ; à la main\n");
    QTest::newRow("quoted")             << QByteArray("[voyants]\nafficherValeur=\"true\"\nnote=\"a;b, c\" ; fin\n");
    QTest::newRow("escapes")            << QByteArray("[voyants]\nnote=\"un\\ttab\\\\ \\\"cité\\\"\"\n");
    QTest::newRow("number escapes")     << QByteArray("[voyants]\nnote=\"\\x41\\102c\\x00e9t\\xe9\" et \"suite\"\n");
    QTest::newRow("escaped key")        << QByteArray("[voyants]\nmon%20choix=oui\n%C9t%E9=1\n");
    QTest::newRow("section %General")   << QByteArray("[%General]\ncle=1\n");
    QTest::newRow("@ doubled")          << QByteArray("[voyants]\nnote=@@arobase\n");
    QTest::newRow("CRLF")               << QByteArray("[voyants]\r\nafficherValeur=true\r\n[exercices]\r\na\\b=9/10\r\n");
    QTest::newRow("key given twice")    << QByteArray("[voyants]\nafficherValeur=true\nafficherValeur=false\n");
    QTest::newRow("section twice")      << QByteArray("[a]\nx=1\n[b]\ny=2\n[a]\nz=3\n");
    QTest::newRow("no last newline")    << QByteArray("[voyants]\nafficherValeur=true");
    // clang-format on
}

void KeptChoiceTest::readAsQSettingsReads()
{
    QFETCH(QByteArray, text);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    QVERIFY(writeFile(file, text));
    QSettings qsettings(file, QSettings::IniFormat);
    QHash<QString, QString> expected;
    for (const QString& key : qsettings.allKeys())
        expected.insert(key, qsettings.value(key).toString());
    QCOMPARE(SettingsText(text).values(QString()), expected);
    QCOMPARE(KeptValues(file, QStringLiteral("Choix gardé")).read(QString()), expected);

    // And what this program writes, QSettings reads.
    KeptValues kept(file, QStringLiteral("Choix gardé"));
    kept.keep({{QStringLiteral("voyants/afficherValeur"), QStringLiteral("false")},
               {tenAtEightBits, QStringLiteral("7/10")},
               {QStringLiteral("voyants/note"), QStringLiteral(" a;b,\t\"c\" ")}});
    QSettings again(file, QSettings::IniFormat);
    for (auto value = expected.cbegin(); value != expected.cend(); ++value) {
        if (value.key() != QLatin1String("voyants/afficherValeur") && value.key() != QLatin1String("voyants/note"))
            QCOMPARE(again.value(value.key()).toString(), value.value());
    }
    QCOMPARE(again.value(QStringLiteral("voyants/afficherValeur")).toString(), QStringLiteral("false"));
    QCOMPARE(again.value(tenAtEightBits).toString(), QStringLiteral("7/10"));
    QCOMPARE(again.value(QStringLiteral("voyants/note")).toString(), QStringLiteral(" a;b,\t\"c\" "));
    QCOMPARE(kept.read(QStringLiteral("voyants/note")).value(QStringLiteral("voyants/note")),
             QStringLiteral(" a;b,\t\"c\" "));
}

// A file edited by hand: a byte order mark, comments, Windows line ends, a quote left open and a line
// that means nothing. The quote hid every key after it, and the next save wrote the mangled text back.
void KeptChoiceTest::handEditedFileKeptAsItIs()
{
    const QByteArray before("\xEF\xBB\xBF; Réglages de VOYANTIX, modifiés à la main\r\n"
                            "# un autre commentaire\r\n"
                            "[voyants]\r\n"
                            "note=\"guillemet jamais fermé\r\n"
                            "afficherValeur = TRUE ; à la main\r\n"
                            "une ligne sans signe égal\r\n"
                            "\r\n"
                            "[exercices]\r\n"
                            "lire-le-nombre\\4-bits\\dix-questions=9/10\r\n"
                            "[ section jamais fermée\r\n"
                            "\xff\xfe[[[\r\n");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    QVERIFY(writeFile(file, before));
    QStringList told;
    KeptChoice chosen(file, key, false, [&](const QString& why) { told.append(why); });
    QCOMPARE(chosen.value(), true);
    const BestScores scores = BestScores::fromKeyValues(KeptValues(file, {}).read(QStringLiteral("exercices/")));
    QCOMPARE(scores.best({ExerciseKind::ReadNumber, Level::FourBits, SeriesSort::TenQuestions}), (SeriesResult{9, 10}));

    chosen.keep(false);
    QCOMPARE(told, QStringList());
    QCOMPARE(chosen.value(), false);
    QByteArray after = before;
    after.replace("afficherValeur = TRUE ; à la main", "afficherValeur = false");
    QCOMPARE(readAll(file), after);

    // A key not there yet goes to its section, with the file's line ends.
    KeptValues(file, {}).keep({{tenAtEightBits, QStringLiteral("7/10")}});
    after.replace("[ section jamais fermée", "lire-le-nombre\\8-bits\\dix-questions=7/10\r\n[ section jamais fermée");
    QCOMPARE(readAll(file), after);
}

// A write that fails at any of its steps, as a full disk makes it: the file emptied, or half written,
// or the teacher told nothing, or told at every click.
void KeptChoiceTest::writeFailingAtEachStep_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("full");
    // clang-format off
    QTest::newRow("temporary file, folder shut") << Step::MakeTemporary << EACCES << false;
    QTest::newRow("temporary file, no room")     << Step::MakeTemporary << ENOSPC << true;
    QTest::newRow("write, disk full")            << Step::Write         << ENOSPC << true;
    QTest::newRow("flush, disk full")            << Step::Flush         << ENOSPC << true;
    QTest::newRow("flush, quota")                << Step::Flush         << EDQUOT << true;
    QTest::newRow("sync, input/output error")    << Step::Sync          << EIO    << false;
    QTest::newRow("sync, disk full")             << Step::Sync          << ENOSPC << true;
    QTest::newRow("close, quota (NFS)")          << Step::Close         << EDQUOT << true;
    QTest::newRow("close, input/output error")   << Step::Close         << EIO    << false;
    QTest::newRow("rename, refused")             << Step::Rename        << EACCES << false;
    // clang-format on
}

void KeptChoiceTest::writeFailingAtEachStep()
{
    QFETCH(Step, step);
    QFETCH(int, error);
    QFETCH(bool, full);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    QVERIFY(writeFile(file, keptByQSettings));
    QStringList told;
    KeptValues kept(file, QStringLiteral("Choix gardé"), [&](const QString& why) { told.append(why); });
    kept.writeThrough(failingAt(step, error));
    for (const char* value : {"false", "true", "false"})
        kept.keep({{key, value}});
    QCOMPARE(readAll(file), keptByQSettings);
    QCOMPARE(told, QStringList{full ? diskFull(file) : cannotBeWritten(file)});
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("voyantix.conf")});

    // Room again: the next choice lands, and the best score stays.
    kept.writeThrough(SettingsDisk::real());
    kept.keep({{key, QStringLiteral("false")}});
    QCOMPARE(KeptChoice(file, key, true).value(), false);
    QCOMPARE(KeptValues(file, {}).read(tenAtFourBits).value(tenAtFourBits), QStringLiteral("9/10"));
    QCOMPARE(told.size(), 1);
}

// The system itself refusing the bytes: the file emptied by a full disk, or the teacher told nothing.
void KeptChoiceTest::systemRefusesTheWrite_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("full");
    // A file size limit (EFBIG) reaches any user; a small file system of the test's own, filled up,
    // needs root where mounts are allowed.
    QTest::newRow("file size limit") << "file size" << false;
    QTest::newRow("full disk") << "disk" << true;
}

void KeptChoiceTest::systemRefusesTheWrite()
{
    QFETCH(QString, limit);
    QFETCH(bool, full);
    QTemporaryDir folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    if (full && (::geteuid() != 0 || ::mount("voyantix-test", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0))
        QSKIP("no file system of the test's own can be mounted here (root and mounts needed)");
    const auto unmount = qScopeGuard([&] {
        if (full)
            ::umount2(mountPoint.constData(), MNT_DETACH);
    });
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    const QByteArray before = QByteArray("; ").append(QByteArray(3000, 'x')).append('\n') + keptByQSettings;
    QVERIFY(writeFile(file, before));
    const QString filler = folder.filePath(QStringLiteral("remplissage"));
    if (full) {
        QFile filling(filler);
        QVERIFY(filling.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filling.write(QByteArray(512, 'x')) == 512) {}
    }
    QStringList told;
    KeptChoice chosen(file, key, true, [&](const QString& why) { told.append(why); });
    QCOMPARE(chosen.value(), true);
    rlimit was{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (!full) {
        rlimit small = was;
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    chosen.keep(false);
    chosen.keep(true);
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, previous);
    QCOMPARE(readAll(file), before);
    QCOMPARE(told, QStringList{full ? diskFull(file) : cannotBeWritten(file)});
    QFile::remove(filler);
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("voyantix.conf")});

    // Room again: the next choice lands, and the best score stays.
    chosen.keep(false);
    QCOMPARE(KeptChoice(file, key, true).value(), false);
    QCOMPARE(KeptValues(file, {}).read(tenAtFourBits).value(tenAtFourBits), QStringLiteral("9/10"));
    QCOMPARE(told.size(), 1);
}

// A full or missing temporary folder: nothing read at start-up, the best score "aucun", then the file
// emptied at the next save.
void KeptChoiceTest::noTemporaryFolder_data()
{
    QTest::addColumn<QString>("temporaryFolder");
    QTest::newRow("missing") << "/nonexistent/voyantix-tmp";
    QTest::newRow("a file") << "/dev/null";
    QTest::newRow("shut") << "shut";
}

void KeptChoiceTest::noTemporaryFolder()
{
    QFETCH(QString, temporaryFolder);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    QVERIFY(writeFile(file, keptByQSettings));
    if (temporaryFolder == QLatin1String("shut")) {
        temporaryFolder = folder.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkdir(temporaryFolder));
        QVERIFY(QFile::setPermissions(temporaryFolder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QByteArray was = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaryFolder));
    const auto restore = qScopeGuard([&] {
        if (was.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", was);
    });
    QStringList told;
    KeptChoice chosen(file, key, false, [&](const QString& why) { told.append(why); });
    QCOMPARE(chosen.value(), true);
    KeptValues scores(file, QStringLiteral("Meilleur score gardé"), [&](const QString& why) { told.append(why); });
    QCOMPARE(scores.read(QStringLiteral("exercices/")), (QHash<QString, QString>{{tenAtFourBits, "9/10"}}));
    chosen.keep(false);
    // A 3/10 is no new best over the 9/10 in the file.
    bool newBest = true;
    scores.update(QStringLiteral("exercices/"), [&](const QHash<QString, QString>& keptNow) {
        const QHash<QString, QString> toKeep =
            BestScores().recordOver(keptNow, {ExerciseKind::ReadNumber, Level::FourBits, SeriesSort::TenQuestions},
                                    {3, 10});
        newBest = !toKeep.isEmpty();
        return toKeep;
    });
    QVERIFY(!newBest);
    QCOMPARE(told, QStringList());
    QCOMPARE(KeptChoice(file, key, true).value(), false);
    QCOMPARE(scores.read(tenAtFourBits).value(tenAtFourBits), QStringLiteral("9/10"));
}

// A settings file far larger than any this program writes: seconds before the window shows, gigabytes
// of memory, and a mangled text written back.
void KeptChoiceTest::tooLargeFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("2 MiB") << qint64(2) * 1024 * 1024;
    QTest::newRow("1 GiB, sparse") << qint64(1024) * 1024 * 1024;
}

void KeptChoiceTest::tooLargeFile()
{
    QFETCH(qint64, size);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    {
        QFile large(file);
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write(keptByQSettings);
        if (size < 16 * 1024 * 1024) {
            const QByteArray comment = "; " + QByteArray(1021, 'x') + '\n';
            while (large.size() < size)
                large.write(comment);
        } else {
            QVERIFY(large.resize(size));
        }
    }
    const QByteArray before = size < 16 * 1024 * 1024 ? readAll(file) : QByteArray();
    size = QFileInfo(file).size();
    const QDateTime modified = QFileInfo(file).lastModified();
    QStringList told;
    KeptChoice chosen(file, key, false, [&](const QString& why) { told.append(why); });
    QCOMPARE(chosen.value(), false);
    chosen.keep(true);
    chosen.keep(false);
    KeptValues scores(file, QStringLiteral("Meilleur score gardé"), [&](const QString& why) { told.append(why); });
    QCOMPARE(scores.read(QStringLiteral("exercices/")), (QHash<QString, QString>()));
    scores.keep({{tenAtFourBits, QStringLiteral("10/10")}});
    // Once for each, and the status line says the same words once.
    QCOMPARE(told, (QStringList{tooLarge(file), tooLarge(file)}));
    QCOMPARE(QFileInfo(file).size(), size);
    QCOMPARE(QFileInfo(file).lastModified(), modified);
    if (!before.isEmpty())
        QCOMPARE(readAll(file), before);
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("voyantix.conf")});
}

// Two programs on one account, such as two pupils' windows on a school PC, finishing their series at
// the same moment: each wrote back every best score it read when its window opened, and one new best
// was lost.
void KeptChoiceTest::twoProgramsKeepBothBests_data()
{
    QTest::addColumn<bool>("sameLevel");
    QTest::newRow("two levels") << false;
    QTest::newRow("one level") << true;
}

void KeptChoiceTest::twoProgramsKeepBothBests()
{
    QFETCH(bool, sameLevel);
    const SeriesSetup four{ExerciseKind::ReadNumber, Level::FourBits, SeriesSort::TenQuestions};
    const SeriesSetup eight{ExerciseKind::ReadNumber, Level::EightBits, SeriesSort::TenQuestions};
    const SeriesSetup first = four;
    const SeriesSetup second = sameLevel ? four : eight;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    constexpr int rounds = 50;
    for (int round = 0; round < rounds; ++round) {
        QVERIFY(writeFile(file,
                          "[exercices]\nlire-le-nombre\\4-bits\\dix-questions=5/10\n"
                          "lire-le-nombre\\8-bits\\dix-questions=5/10\n[voyants]\nafficherValeur=true\n"));
        int go[2];
        QCOMPARE(::pipe(go), 0);
        // Each opens its exercises, plays, then both finish when the test says go.
        const auto pupil = [&](const SeriesSetup& setup, SeriesResult result) {
            return inAnotherProgram([&, setup, result] {
                KeptValues scores(file, QStringLiteral("Meilleur score gardé"), [](const QString&) { ::_exit(3); });
                BestScores bests = BestScores::fromKeyValues(scores.read(QStringLiteral("exercices/")));
                ::close(go[1]);
                char byte;
                if (::read(go[0], &byte, 1) != 0)
                    return 4;
                bool newBest = false;
                scores.update(QStringLiteral("exercices/"), [&](const QHash<QString, QString>& keptNow) {
                    const QHash<QString, QString> toKeep = bests.recordOver(keptNow, setup, result);
                    newBest = !toKeep.isEmpty();
                    return toKeep;
                });
                return newBest ? 0 : 1;
            });
        };
        const pid_t a = pupil(first, {9, 10});
        const pid_t b = pupil(second, {sameLevel ? 7 : 8, 10});
        ::close(go[0]);
        ::close(go[1]);
        const int aSaid = exitCodeOf(a);
        const int bSaid = exitCodeOf(b);
        const BestScores kept = BestScores::fromKeyValues(KeptValues(file, {}).read(QStringLiteral("exercices/")));
        QCOMPARE(kept.best(first), (SeriesResult{9, 10}));
        QCOMPARE(kept.best(eight), (SeriesResult{sameLevel ? 5 : 8, 10}));
        QCOMPARE(aSaid, 0);
        // 7/10 is a new best only when it came first.
        if (!sameLevel)
            QCOMPARE(bSaid, 0);
        QVERIFY2(bSaid == 0 || bSaid == 1, qPrintable(QString::number(bSaid)));
        QCOMPARE(KeptChoice(file, key, false).value(), true);
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("voyantix.conf")});
    }
}

// A program killed in the middle of a write: half a file, or temporary copies and locks left in /tmp
// and beside the file for good.
void KeptChoiceTest::killedDuringWrites()
{
    QTemporaryDir folder;
    QTemporaryDir temporaryFolder;
    const QString file = folder.filePath(QStringLiteral("voyantix.conf"));
    // Large enough that a kill often lands in the middle of a write.
    QByteArray comments;
    for (int line = 0; line < 1000; ++line)
        comments += "; ligne " + QByteArray::number(line) + ' ' + QByteArray(56, '-') + '\n';
    QVERIFY(writeFile(file, comments + keptByQSettings));
    // The comments, then the keys as the first write or any later one left them: never half a file.
    const QRegularExpression keys(QRegularExpression::anchoredPattern(
        QStringLiteral("\\[exercices\\]\\nlire-le-nombre\\\\4-bits\\\\dix-questions=9/10\\n\\n\\[voyants\\]\\n"
                       "afficherValeur=(true|false)\\n(compte=[0-9]+\\n)?")));
    const auto whole = [&](const QByteArray& text) {
        return text.startsWith(comments) && keys.match(QString::fromUtf8(text.sliced(comments.size()))).hasMatch();
    };
    const QStringList inTmpBefore = QDir(QDir::tempPath()).entryList({QStringLiteral("voyantix*")});
    constexpr int kills = 100;
    int leftBehind = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t writer = inAnotherProgram([&] {
            qputenv("TMPDIR", QFile::encodeName(temporaryFolder.path()));
            KeptValues kept(file, QStringLiteral("Choix gardé"));
            for (int count = 0;; ++count)
                kept.keep({{key, count % 2 ? QStringLiteral("true") : QStringLiteral("false")},
                           {QStringLiteral("voyants/compte"), QString::number(count)}});
            return 0;
        });
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(500, 5000)));
        ::kill(writer, SIGKILL);
        QCOMPARE(exitCodeOf(writer), 128 + SIGKILL);
        const QByteArray text = readAll(file);
        QVERIFY2(whole(text), text.right(200).constData());
        QCOMPARE(filesIn(temporaryFolder.path()), QStringList());
        leftBehind += filesIn(folder.path()).size() > 1;
    }
    qInfo("%d of %d kills left files beside the settings file until the next start", leftBehind, kills);
    QCOMPARE(QDir(QDir::tempPath()).entryList({QStringLiteral("voyantix*")}), inTmpBefore);
    // The next start.
    removeSettingsLeftovers(file);
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("voyantix.conf")});
    QVERIFY(whole(readAll(file)));
}

QTEST_GUILESS_MAIN(KeptChoiceTest)
#include "test_kept_choice.moc"
