// SPDX-License-Identifier: GPL-3.0-or-later
// A pseudo-terminal pair that stands for a board's serial line.
#pragma once

#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal pair: the program writes to its slave side as to a board's serial line,
// and the master side receives what the board would.
class PseudoTerminal {
public:
    PseudoTerminal()
        : master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(::ptsname(master));
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal() { ::close(master); }

    // The kernel hands the bytes over a moment after the write, so this waits for them,
    // for a few seconds at most, only so that a lost byte fails the test instead of hanging it.
    QByteArray receive(int count) const
    {
        QByteArray bytes;
        pollfd readable{master, POLLIN, 0};
        while (bytes.size() < count && ::poll(&readable, 1, 5000) == 1) {
            char chunk[64];
            const ssize_t got = ::read(master, chunk, sizeof chunk);
            if (got <= 0)
                break;
            bytes.append(chunk, got);
        }
        return bytes;
    }

    // The settings of the line as the program left them.
    termios lineSettings() const
    {
        termios settings{};
        const int fd = ::open(slave.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ::tcgetattr(fd, &settings);
        ::close(fd);
        return settings;
    }

    // Whether the line is taken for one program alone (TIOCEXCL), which keeps every other
    // program but root's from opening it.
    bool takenExclusively() const
    {
        int exclusive = 0;
        const int fd = ::open(slave.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ::ioctl(fd, TIOCGEXCL, &exclusive);
        ::close(fd);
        return exclusive != 0;
    }

    // Hangs up every open of the line, as an unplugged board does; the line can be opened again.
    void hangUp() const
    {
        const int fd = ::open(slave.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ::ioctl(fd, TIOCVHANGUP);
        ::close(fd);
    }

    const int master;
    QString slave; // empty when the pair could not be made
};
