// SPDX-License-Identifier: GPL-3.0-or-later
// An FTDI FT232R or FT245R adapter in bit-bang mode: its eight data lines drive the eight LEDs.
#pragma once

#include "lazy_port.h"

struct ftdi_context;

class FtdiPort : public LazyPort {
public:
    // Both chips answer to FTDI's vendor ID and this product ID.
    static constexpr int vendorId = 0x0403;
    static constexpr int productId = 0x6001;

    FtdiPort() = default;
    FtdiPort(const FtdiPort&) = delete;
    FtdiPort& operator=(const FtdiPort&) = delete;
    ~FtdiPort() override;

    // What the status line says when the adapter cannot be opened: libftdi's result
    // code and its own words for it.
    static QString openProblem(int result, const QString& reason);

protected:
    QString attach() override;
    std::optional<Missed> send(std::uint8_t value) override;
    void detach() override;
    QString deviceName() const override;

private:
    ftdi_context* context = nullptr;
};
