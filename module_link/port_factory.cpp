// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_factory.h"

QByteArray portArgument(int argc, const char* const* argv)
{
    static constexpr QByteArrayView option = "--port";
    QByteArray value;
    for (int index = 1; index < argc; ++index) {
        const QByteArrayView argument(argv[index]);
        if (argument == "--")
            break;
        if (argument == option && index + 1 < argc)
            value = argv[++index];
        else if (argument.startsWith(option) && argument.sliced(option.size()).startsWith('='))
            value = argument.sliced(option.size() + 1).toByteArray();
    }
    return value;
}

#ifdef _WIN32

#include "inpout_port.h"

std::unique_ptr<Port> choosePort(const QByteArray&)
{
    // Windows reaches the parallel port only through the port-access DLL.
    return std::make_unique<InpOutPort>();
}

#else

#include "ftdi_port.h"
#include "ppdev_port.h"
#include "serial_port.h"
#include "stream_port.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The kernel names its serial lines tty… (ttyACM0, ttyUSB0, ttyS0) and its pseudo-terminals
// /dev/pts/…, which board simulators use. udev names a board's line by links under
// /dev/serial/by-id and by-path, which vanish while the board is unplugged.
bool namesSerialLine(const QByteArray& path)
{
    if (path.startsWith("/dev/serial/by-id/") || path.startsWith("/dev/serial/by-path/"))
        return true;
    char resolved[PATH_MAX];
    const QByteArray device = ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
    return device.sliced(device.lastIndexOf('/') + 1).startsWith("tty") || device.startsWith("/dev/pts/");
}

} // namespace

std::unique_ptr<Port> choosePort(const QByteArray& argument)
{
    if (argument.isEmpty())
        return std::make_unique<PpdevPort>();
    if (argument == "ftdi")
        return std::make_unique<FtdiPort>();
    struct stat info {};
    const bool exists = ::stat(argument.constData(), &info) == 0;
    // A folder is written to as a stream, whose open says what it is.
    if (exists && (S_ISFIFO(info.st_mode) || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
        return std::make_unique<StreamPort>(argument);
    if (!exists && !argument.startsWith("/dev/"))
        return std::make_unique<StreamPort>(argument);
    if (namesSerialLine(argument))
        return std::make_unique<SerialPort>(argument);
    return std::make_unique<PpdevPort>(argument);
}

#endif
