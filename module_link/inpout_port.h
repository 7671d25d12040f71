// SPDX-License-Identifier: GPL-3.0-or-later
// The parallel port on Windows, through the port-access DLL and its Out32 routine.
#pragma once

#include "lazy_port.h"

class InpOutPort : public LazyPort {
public:
    // A 64-bit program can load only the 64-bit build of the DLL, which has a name of its own.
    static constexpr const char* libraryName = sizeof(void*) == 8 ? "inpoutx64.dll" : "inpout32.dll";

    InpOutPort() = default;
    InpOutPort(const InpOutPort&) = delete;
    InpOutPort& operator=(const InpOutPort&) = delete;
    ~InpOutPort() override;

protected:
    QString attach() override;
    std::optional<Missed> send(std::uint8_t value) override;
    void detach() override;
    QString deviceName() const override;

private:
    using Out32Function = void(__stdcall*)(short address, short data);

    void* library = nullptr; // the DLL's HMODULE, kept untyped so that this header needs no windows.h
    Out32Function out32 = nullptr;
};
