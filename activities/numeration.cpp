// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeration.h"

#include "module_dll.h"
#include "number_reader.h"

void Numeration::numberEdited()
{
    module.writeByte(0);
}

void Numeration::send(const QString& typed)
{
    // When readByte yields nothing, no byte is written; under a '.' locale, 12.5 rounds to 12.
    if (const std::optional<int> byte = readByte(typed))
        module.writeByte(std::uint8_t(*byte));
}
