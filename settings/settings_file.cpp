// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The regular file the path leads to: the path itself or a link's last target. The path itself where
// nothing is there yet, and nothing where it names anything but a regular file.
std::optional<QString> regularFileAt(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return path;
    if (!S_ISLNK(info.st_mode))
        return std::nullopt;
    // realpath reads the links without opening what they lead to.
    char resolved[PATH_MAX];
    if (!::realpath(name.constData(), resolved) || ::lstat(resolved, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return QFile::decodeName(resolved);
}

struct FileRead {
    SettingsAccess access = SettingsAccess::Done;
    QByteArray contents;
    int error = 0;
    bool exists = false;
    dev_t device = 0; // which file was read, so that it is the one replaced
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// Reads the regular file at a path that links no longer lead through, up to the size limit.
FileRead readRegularFile(const QByteArray& file)
{
    FileRead read;
    // Something else may have taken the file's place since: O_NOFOLLOW and O_NONBLOCK keep the open
    // from following a new link or waiting on a FIFO, and only a regular file is read.
    const int descriptor = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        read.error = errno;
        if (read.error != ENOENT)
            read.access = read.error == ELOOP ? SettingsAccess::NotARegularFile : SettingsAccess::Failed;
        return read;
    }
    read.exists = true;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        read.error = errno;
        read.access = SettingsAccess::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        read.access = SettingsAccess::NotARegularFile;
    } else if (info.st_size > largestSettingsFile) {
        read.access = SettingsAccess::TooLarge;
    } else {
        read.device = info.st_dev;
        read.inode = info.st_ino;
        read.mode = info.st_mode & 07777;
        read.owner = info.st_uid;
        read.group = info.st_gid;
        // Read to its end, which may have moved since fstat, and never past the limit.
        char chunk[16384];
        for (;;) {
            const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                read.error = errno;
                read.access = SettingsAccess::Failed;
                break;
            }
            if (got == 0)
                break;
            read.contents.append(chunk, got);
            if (read.contents.size() > largestSettingsFile) {
                read.access = SettingsAccess::TooLarge;
                break;
            }
        }
    }
    ::close(descriptor);
    if (read.access != SettingsAccess::Done)
        read.contents.clear();
    return read;
}

// The files beside the settings file that a write uses: ".voyantix.conf.lock" and ".voyantix.conf.XXXXXX".
struct Beside {
    explicit Beside(const QString& file)
    {
        const QFileInfo info(file);
        folder = QFile::encodeName(info.absolutePath());
        prefix = '.' + QFile::encodeName(info.fileName()) + '.';
        lock = folder + '/' + prefix + "lock";
    }
    QByteArray temporaryPattern() const { return folder + '/' + prefix + "XXXXXX"; }
    // The name of a temporary file as makeTemporaryFile makes them.
    bool isTemporary(const char* name) const
    {
        const QByteArray entry(name);
        if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix))
            return false;
        for (const char character : entry.sliced(prefix.size())) {
            if (!std::isalnum(static_cast<unsigned char>(character)))
                return false;
        }
        return true;
    }

    QByteArray folder;
    QByteArray prefix;
    QByteArray lock;
};

// The lock every VOYANTIX takes to write the settings file: flock on a file beside it, which its holder
// removes before it lets go. Whoever got the lock on a file already removed tries again with the new one.
class WriteLock {
public:
    // Waits for another program's write, a few milliseconds, at most a moment: a program stopped in
    // the middle of one must not freeze this one's window.
    WriteLock(const QByteArray& path, std::chrono::milliseconds patience)
        : path(path)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (descriptor < 0) {
                error = errno;
                return;
            }
            if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
                struct stat held {};
                struct stat named {};
                if (::fstat(descriptor, &held) == 0 && ::lstat(path.constData(), &named) == 0
                    && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                    return;
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                // A file system without locks: the write goes on as it did before there was a lock.
                ::unlink(path.constData());
                ::close(descriptor);
                descriptor = -1;
                unsupported = true;
                return;
            }
            ::close(descriptor);
            descriptor = -1;
            if (std::chrono::steady_clock::now() >= deadline) {
                error = EWOULDBLOCK;
                return;
            }
            std::this_thread::sleep_for(2ms);
        }
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock()
    {
        if (descriptor < 0)
            return;
        ::unlink(path.constData());
        ::close(descriptor);
    }

    bool isHeld() const { return descriptor >= 0; }
    // Whether a write may go on: under the lock, or where the file system has none.
    bool allowsWriting() const { return isHeld() || unsupported; }
    int error = 0;

private:
    QByteArray path;
    int descriptor = -1;
    bool unsupported = false;
};

// Only while the lock is held: no other program is then in the middle of a write.
void removeTemporaryFiles(const Beside& beside)
{
    DIR* folder = ::opendir(beside.folder.constData());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        if (!beside.isTemporary(entry->d_name))
            continue;
        const QByteArray path = beside.folder + '/' + entry->d_name;
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
    ::closedir(folder);
}

bool hasLeftovers(const Beside& beside)
{
    DIR* folder = ::opendir(beside.folder.constData());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(folder)) {
        if (beside.isTemporary(entry->d_name) || beside.prefix + "lock" == entry->d_name)
            found = true;
    }
    ::closedir(folder);
    return found;
}

SettingsWrite writeWhole(const Beside& beside, const QByteArray& file, const FileRead& old, const QByteArray& contents,
                         const SettingsDisk& disk)
{
    QByteArray temporary = beside.temporaryPattern();
    const int descriptor = disk.makeTemporary(temporary.data());
    if (descriptor < 0)
        return {SettingsAccess::Failed, errno};
    bool open = true;
    const auto failed = [&](int error) {
        if (open)
            ::close(descriptor);
        ::unlink(temporary.constData());
        return SettingsWrite{SettingsAccess::Failed, error};
    };
    // The old file's permissions, and its owner where root writes a pupil's file; a new file keeps the
    // permissions it was made with, those any new file of the user gets.
    if (old.exists) {
        ::fchmod(descriptor, old.mode);
        if (::geteuid() == 0)
            (void)!::fchown(descriptor, old.owner, old.group);
    }
    const char* data = contents.constData();
    size_t left = size_t(contents.size());
    while (left > 0) {
        const ssize_t written = disk.write(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return failed(written < 0 ? errno : ENOSPC);
        data += written;
        left -= size_t(written);
    }
    if (disk.sync(descriptor) != 0)
        return failed(errno);
    open = false;
    if (disk.close(descriptor) != 0)
        return failed(errno);
    // The file read is the one replaced: nothing else has taken its place since, such as a FIFO.
    struct stat now {};
    const bool there = ::lstat(file.constData(), &now) == 0;
    if (there && !S_ISREG(now.st_mode)) {
        failed(0);
        return {SettingsAccess::NotARegularFile};
    }
    if (there != old.exists || (there && (now.st_dev != old.device || now.st_ino != old.inode)))
        return failed(EAGAIN);
    if (disk.rename(temporary.constData(), file.constData()) != 0)
        return failed(errno);
    // The rename itself reaches the disk; the new file is in place whatever this says.
    const int folder = ::open(beside.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {SettingsAccess::Done};
}

// mkostemp, but with the permissions of any new file, as the umask leaves them.
int makeTemporaryFile(char* pattern)
{
    char* const name = pattern + std::strlen(pattern) - 6;
    constexpr char characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (int at = 0; at < 6; ++at)
            name[at] = characters[QRandomGenerator::global()->bounded(int(sizeof characters - 1))];
        const int descriptor = ::open(pattern, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

SettingsDisk SettingsDisk::real()
{
    return {
        makeTemporaryFile,
        [](int fd, const char* data, size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fdatasync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
    };
}

SettingsRead readSettingsFile(const QString& path)
{
    const std::optional<QString> file = regularFileAt(path);
    if (!file)
        return {SettingsAccess::NotARegularFile, {}};
    FileRead read = readRegularFile(QFile::encodeName(*file));
    return {read.access, std::move(read.contents)};
}

SettingsWrite changeSettingsFile(const QString& path, const SettingsChange& change, const SettingsDisk& disk)
{
    const std::optional<QString> file = regularFileAt(path);
    if (!file)
        return {SettingsAccess::NotARegularFile};
    if (!QDir().mkpath(QFileInfo(*file).absolutePath()))
        return {SettingsAccess::Failed};
    const Beside beside(*file);
    const WriteLock lock(beside.lock, 2s);
    if (!lock.allowsWriting())
        return {SettingsAccess::Failed, lock.error};
    if (lock.isHeld())
        removeTemporaryFiles(beside);
    const QByteArray name = QFile::encodeName(*file);
    const FileRead old = readRegularFile(name);
    if (old.access != SettingsAccess::Done)
        return {old.access, old.error};
    const std::optional<QByteArray> contents = change(old.contents);
    if (!contents || *contents == old.contents)
        return {SettingsAccess::Done};
    // A file made read-only, as a teacher may to keep the choices as they are, is not replaced.
    if (old.exists && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return {SettingsAccess::Failed, errno};
    return writeWhole(beside, name, old, *contents, disk);
}

void removeSettingsLeftovers(const QString& path)
{
    const std::optional<QString> file = regularFileAt(path);
    if (!file)
        return;
    const Beside beside(*file);
    if (!hasLeftovers(beside))
        return;
    // Taken at once or not at all: a program that holds it is writing, and cleans up after itself.
    const WriteLock lock(beside.lock, 0ms);
    if (lock.isHeld())
        removeTemporaryFiles(beside);
}
