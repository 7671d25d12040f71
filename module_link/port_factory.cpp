// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_factory.h"

// Scans from the first argument after the program's name; each --port found replaces the value
// before it, so the last wins: "--port a --port=b" gives "b".
QByteArray portArgument(int argc, const char* const* argv)
{
    static constexpr QByteArrayView option = "--port";
    QByteArray value;
    for (int index = 1; index < argc; ++index) {
        const QByteArrayView argument(argv[index]);
        if (argument == "--")
            break;
        // A trailing --port with no value after it is skipped, and "--portx" is no option, since
        // only "=" may follow the name.
        if (argument == option && index + 1 < argc)
            value = argv[++index];
        else if (argument.startsWith(option) && argument.sliced(option.size()).startsWith('='))
            value = argument.sliced(option.size() + 1).toByteArray();
    }
    return value;
}

#ifdef _WIN32

#include "inpout_port.h"

std::unique_ptr<Port> choosePort(const QByteArray&, const QString&)
{
    // Windows reaches the parallel port only through the port-access DLL.
    return std::make_unique<InpOutPort>();
}

#else

#include "first_module_port.h"
#include "ftdi_port.h"
#include "named_device_port.h"

std::unique_ptr<Port> choosePort(const QByteArray& argument, const QString& boardFolder)
{
    // Only an exact "ftdi" picks the adapter; any other text is taken as a path.
    if (argument.isEmpty())
        return std::make_unique<FirstModulePort>(PpdevPort::defaultPath, boardFolder);
    if (argument == "ftdi")
        return std::make_unique<FtdiPort>();
    return std::make_unique<NamedDevicePort>(argument);
}

#endif
