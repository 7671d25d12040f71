// SPDX-License-Identifier: GPL-3.0-or-later
#include "ftdi_port.h"

#include <QCoreApplication>
#include <ftdi.h>

namespace {

// ftdi_usb_open's results for an adapter that is absent, refused or held by another program.
constexpr int notFound = -3;
constexpr int notOpened = -4;
constexpr int notClaimed = -5;

constexpr unsigned char allLinesOutput = 0xFF;

} // namespace

FtdiPort::~FtdiPort()
{
    FtdiPort::detach();
}

QString FtdiPort::openProblem(int result, const QString& reason)
{
    if (result == notFound)
        return QCoreApplication::translate("FtdiPort",
                                           "Aucun adaptateur FTDI trouvé (FT232R ou FT245R) : le brancher ; %1")
            .arg(lookedForAgain());
    if (result == notOpened)
        return QCoreApplication::translate("FtdiPort",
                                           "Accès refusé à l'adaptateur FTDI (%1) : autoriser l'utilisateur "
                                           "par une règle udev, puis le rebrancher.")
            .arg(reason);
    if (result == notClaimed)
        return QCoreApplication::translate("FtdiPort",
                                           "L'adaptateur FTDI est occupé par un autre programme : fermer celui-ci ; %1")
            .arg(lookedForAgain());
    return QCoreApplication::translate("FtdiPort", "Adaptateur FTDI inutilisable (%1).").arg(reason);
}

QString FtdiPort::attach()
{
    context = ftdi_new();
    if (!context)
        return QCoreApplication::translate("FtdiPort", "Aucun adaptateur FTDI trouvé : le bus USB est inaccessible.");
    // Bit-bang mode turns the eight data lines into outputs that one written byte sets at once.
    // ftdi_set_bitmode's results (-1, -2) count among the general failures of openProblem.
    int result = ftdi_usb_open(context, vendorId, productId);
    if (result == 0)
        result = ftdi_set_bitmode(context, allLinesOutput, BITMODE_BITBANG);
    if (result < 0)
        return openProblem(result, QString::fromLocal8Bit(ftdi_get_error_string(context)));
    return {};
}

std::optional<LazyPort::Missed> FtdiPort::send(std::uint8_t value)
{
    if (ftdi_write_data(context, &value, 1) == 1)
        return {};
    return Missed{QString::fromLocal8Bit(ftdi_get_error_string(context))};
}

void FtdiPort::detach()
{
    // Leaves the adapter in bit-bang mode, so the LEDs keep the last byte after the program ends.
    ftdi_free(context);
    context = nullptr;
}

QString FtdiPort::deviceName() const
{
    return QCoreApplication::translate("FtdiPort", "port USB (adaptateur FTDI)");
}
