// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file, read and written only where it is a regular file, and never blocking.
#pragma once

#include <QByteArray>
#include <QString>

enum class SettingsAccess {
    Done,
    NotARegularFile, // a device, a FIFO, a folder, or a link to one of them or to nothing
    Failed,
};

struct SettingsRead {
    SettingsAccess access;
    QByteArray contents; // empty where there is no file yet
};

// A link is followed only to a regular file; anything else at the path is never opened, since
// opening a device can act on it (a serial line's DTR restarts a board) and a FIFO blocks.
SettingsRead readSettingsFile(const QString& path);
// Replaces the file whole by a rename, making its folder where there is none yet; a link keeps
// pointing to its file, which is the one replaced.
SettingsAccess writeSettingsFile(const QString& path, const QByteArray& contents);
