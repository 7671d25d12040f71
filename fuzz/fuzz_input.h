// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: the text a fuzzer's bytes stand for, and the check of an invariant.
#pragma once

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run with the broken invariant named; libFuzzer keeps the input as a crash.
inline void require(bool holds, const char* invariant)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// The low bit of the first byte says how the rest is read: as UTF-8, as a pupil types
// it, or as raw UTF-16, which also reaches lone surrogates that no keyboard gives.
inline QString textFrom(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto length = qsizetype(size - 1);
    if (data[0] & 1)
        return QString(reinterpret_cast<const QChar*>(rest), length / 2);
    return QString::fromUtf8(rest, length);
}
