// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_module_port.h"

#include "serial_line.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Neither a known board nor a parallel port: nothing to open, and both to plug in.
class NoModule final : public DeviceKind {
public:
    Opened open(const QByteArray& path) const override
    {
        // Always fails, with fd -1, so LazyPort shows this advice and looks for the module again
        // at the next action.
        return {-1,
                QCoreApplication::translate("FirstModulePort",
                                            "Aucun port parallèle trouvé (%1) ni carte micro:bit ou Arduino "
                                            "branchée en USB : brancher le module ; %2")
                    .arg(shownPath(path), lookedForAgain())};
    }
    QString name(const QByteArray& path) const override
    {
        return QCoreApplication::translate("FirstModulePort", "port parallèle %1").arg(shownPath(path));
    }
};

// Kinds that live as long as the program, since DevicePort needs its kind to outlive the port.
const SerialLine serialLine;
const Ppdev ppdev;
const NoModule noModule;

} // namespace

// The base, built first, copies parallelPort before the member takes it by move; ppdev is only the
// kind named until the first attach.
FirstModulePort::FirstModulePort(QByteArray parallelPort, QString boardFolder)
    : DevicePort(parallelPort, ppdev)
    , parallelPort(std::move(parallelPort))
    , boardFolder(std::move(boardFolder))
{
}

DevicePort::Device FirstModulePort::deviceToOpen(const Device&)
{
    // Refreshed at every attach, so a board unplugged is forgotten and reachedSentence names only
    // the board opened last.
    board = findBoard(boardFolder);
    if (board)
        return {board->device, &serialLine};
    // A path that exists gets ppdev; otherwise noModule, whose message asks for either kind of
    // module.
    if (QFileInfo::exists(QFile::decodeName(parallelPort)))
        return {parallelPort, &ppdev};
    return {parallelPort, &noModule};
}

QString FirstModulePort::reachedSentence() const
{
    if (board)
        return QCoreApplication::translate("FirstModulePort", "Module : %1 sur %2.")
            .arg(board->model, shownPath(board->device));
    return DevicePort::reachedSentence();
}
