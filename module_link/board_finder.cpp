// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_finder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// udev names a line usb-MAKER_MODEL_SERIAL-ifNN. The micro:bit's interface chip (DAPLink, USB
// 0d28:0204) says "BBC micro:bit" on the v2; on the v1 it says only "DAPLink" or "MBED" and
// "CMSIS-DAP", and the micro:bit shows in its serial number, which starts with the board's id
// (9900 and 9901 for the v1, 9903 to 9906 for the v2). Arduino boards (USB 2341:…) give their maker.
struct KnownBoard {
    const char* model;
    QRegularExpression name;
};

const KnownBoard knownBoards[] = {
    {"micro:bit",
     QRegularExpression(QStringLiteral("_BBC_micro:bit_|_CMSIS-DAP_990[0-9]"),
                        QRegularExpression::CaseInsensitiveOption)},
    {"Arduino", QRegularExpression(QStringLiteral("^usb-Arduino"), QRegularExpression::CaseInsensitiveOption)},
};

} // namespace

std::optional<FoundBoard> findBoard(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const auto known = std::ranges::find_if(knownBoards, [&](const KnownBoard& board) {
            return board.name.match(name).hasMatch();
        });
        if (known == std::end(knownBoards))
            continue;
        const QString device = QFileInfo(QDir(folder).filePath(name)).canonicalFilePath();
        if (!device.isEmpty())
            return FoundBoard{QString::fromLatin1(known->model), QFile::encodeName(device)};
    }
    return std::nullopt;
}
