// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file, read and written only where it is a regular file, and never blocking. A write
// lands whole or changes nothing, and two programs on one account never undo each other's changes.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>

enum class SettingsAccess {
    Done,
    NotARegularFile, // a device, a FIFO, a folder, or a link to one of them or to nothing
    TooLarge,        // over largestSettingsFile: neither read nor replaced
    Failed,
};

// No settings file this program writes comes near it; a larger one is not read, so that it costs
// neither the time nor the memory to read it.
inline constexpr qint64 largestSettingsFile = 1024 * 1024;

struct SettingsRead {
    SettingsAccess access;
    QByteArray contents; // empty where there is no file yet
};

// A link is followed only to a regular file; anything else at the path is never opened, since
// opening a device can act on it (a serial line's DTR restarts a board) and a FIFO blocks. Needs
// no temporary folder.
SettingsRead readSettingsFile(const QString& path);

// The system calls that make the new file, one per step of a write; the tests make each fail in turn.
struct SettingsDisk {
    std::function<int(char* pattern)> makeTemporary; // as mkostemp: a new file, its name in place of XXXXXX
    std::function<ssize_t(int fd, const char* data, size_t size)> write;
    std::function<int(int fd)> sync;
    std::function<int(int fd)> close; // the descriptor is gone after it, failed or not
    std::function<int(const char* from, const char* to)> rename;

    static SettingsDisk real();
};

struct SettingsWrite {
    SettingsAccess access;
    int error = 0; // the errno of the step that failed
};

// What a change makes of the file's text as it is now; nothing where nothing is to be written.
using SettingsChange = std::function<std::optional<QByteArray>(const QByteArray& now)>;

// Reads the file again under a lock that every VOYANTIX on the account takes to write it, and replaces
// it with what change makes of that text: written whole to a temporary file beside it, on the same
// file system, synced, then renamed over it, each step checked; a step that fails removes the
// temporary file and leaves the old one exactly as it was. Makes the file's folder where there is none
// yet; a link keeps pointing to its file, which is the one replaced. change is called only where the
// file could be read.
SettingsWrite changeSettingsFile(const QString& path, const SettingsChange& change,
                                 const SettingsDisk& disk = SettingsDisk::real());

// Removes what a program killed during a write left beside the file: its temporary file and its lock.
// Never touches a write under way in another program.
void removeSettingsLeftovers(const QString& path);
