// SPDX-License-Identifier: GPL-3.0-or-later
// Built on Windows only. Linux has no Qt for MinGW here, so the build checks this unit with the
// MinGW compiler against the Linux Qt headers, syntax only (scripts/check-windows-port): that proves
// the Windows calls and types, while Qt's own Windows build is left to a Windows machine.
#include "inpout_port.h"

#include <QCoreApplication>
#include <windows.h>

InpOutPort::~InpOutPort()
{
    InpOutPort::detach();
}

QString InpOutPort::attach()
{
    const QString name = QString::fromLatin1(libraryName);
    // The DLL is looked for beside the program first, where the school installs it.
    const HMODULE module = ::LoadLibraryA(libraryName);
    if (!module)
        return QCoreApplication::translate("InpoutPort",
                                           "Bibliothèque %1 introuvable ou inutilisable (erreur Windows %2) : "
                                           "la placer à côté de voyantix.exe ; %3")
            .arg(name)
            .arg(::GetLastError())
            .arg(lookedForAgain());
    const FARPROC entry = ::GetProcAddress(module, "Out32");
    if (!entry) {
        ::FreeLibrary(module);
        return QCoreApplication::translate("InpoutPort",
                                           "La bibliothèque %1 n'a pas de routine Out32 : installer la bonne "
                                           "bibliothèque d'accès aux ports ; %2")
            .arg(name, lookedForAgain());
    }
    library = module;
    // Through void(*)(), the one function pointer type that any other may be cast from without warning.
    out32 = reinterpret_cast<Out32Function>(reinterpret_cast<void (*)()>(entry));
    return {};
}

std::optional<LazyPort::Missed> InpOutPort::send(std::uint8_t value)
{
    // Out32 reports nothing: a write that reaches the DLL counts as done.
    out32(short(parallelDataRegister), short(value));
    return {};
}

void InpOutPort::detach()
{
    if (library)
        ::FreeLibrary(static_cast<HMODULE>(library));
    library = nullptr;
    out32 = nullptr;
}

QString InpOutPort::deviceName() const
{
    return QCoreApplication::translate("InpoutPort", "port parallèle %1 (%2)")
        .arg(parallelDataRegister)
        .arg(QString::fromLatin1(libraryName));
}
