// SPDX-License-Identifier: GPL-3.0-or-later
// How many of this process's descriptors are open on a device: one let go has none.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

inline int descriptorsOn(const QString& path)
{
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& link : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        count += link.symLinkTarget() == path;
    return count;
}
