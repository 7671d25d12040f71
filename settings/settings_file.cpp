// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

SettingsRead readSettingsFile(const QString& path)
{
    const std::optional<QString> file = regularFileAt(path);
    if (!file)
        return {SettingsAccess::NotARegularFile, {}};
    // Something else may have taken the file's place since: O_NOFOLLOW and O_NONBLOCK keep the open
    // from following a new link or waiting on a FIFO, and only a regular file is read.
    const int descriptor = ::open(QFile::encodeName(*file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {errno == ENOENT ? SettingsAccess::Done : SettingsAccess::Failed, {}};
    SettingsRead read{SettingsAccess::Done, {}};
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.access = SettingsAccess::NotARegularFile;
    } else {
        QFile opened;
        if (!opened.open(descriptor, QIODevice::ReadOnly))
            read.access = SettingsAccess::Failed;
        read.contents = opened.readAll();
        if (opened.error() != QFileDevice::NoError)
            read.access = SettingsAccess::Failed;
    }
    ::close(descriptor);
    return read;
}

SettingsAccess writeSettingsFile(const QString& path, const QByteArray& contents)
{
    const std::optional<QString> file = regularFileAt(path);
    if (!file)
        return SettingsAccess::NotARegularFile;
    if (!QDir().mkpath(QFileInfo(*file).absolutePath()))
        return SettingsAccess::Failed;
    // Written beside the file, then renamed over it: a crash never leaves half a file.
    QSaveFile saved(*file);
    saved.setDirectWriteFallback(false);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(contents) != contents.size() || !saved.commit())
        return SettingsAccess::Failed;
    return SettingsAccess::Done;
}
