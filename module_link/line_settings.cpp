// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_settings.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

termios kept{};
// Published after kept is written, so a signal handler never reads half a copy.
std::atomic<int> keptLine{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

// The claim is a flag of the line, not of the program's descriptor: on a line that stays open
// elsewhere, such as a pseudo-terminal whose other side a simulator holds, it would outlast the
// program and shut every later program but root's out.
void giveBack(int fd)
{
    ::tcsetattr(fd, TCSANOW, &kept);
    ::ioctl(fd, TIOCNXCL);
}

// Only async-signal-safe calls: tcsetattr, ioctl (a plain system call on Linux) and _exit.
extern "C" void giveBackAndEnd(int signal)
{
    if (const int fd = keptLine.load(); fd >= 0)
        giveBack(fd);
    ::_exit(128 + signal);
}

void giveBackAtExit()
{
    giveLineBack(keptLine.load());
}

void giveBackOnEveryEnd()
{
    [[maybe_unused]] static const bool atQuickExit = std::at_quick_exit(giveBackAtExit) == 0;
    struct sigaction action {};
    action.sa_handler = giveBackAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal that was set aside stays so, such as SIGHUP under nohup.
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

bool takeLine(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    giveBackOnEveryEnd();
    // Unpublished while it is written, in case a line was already kept.
    keptLine.store(-1);
    kept = settings;
    // All but one: DTR stays up when the line closes, or the next open would restart the board and
    // lose its first bytes, as the serial set-up explains.
    kept.c_cflag &= ~HUPCL;
    // Published before the line is taken, so that a signal in between still gives it back.
    keptLine.store(fd);
    return ::ioctl(fd, TIOCEXCL) == 0;
}

void giveLineBack(int fd)
{
    if (fd < 0 || keptLine.load() != fd)
        return;
    giveBack(fd);
    // Forgotten only once given back, so that a signal in between still gives it back.
    keptLine.store(-1);
}
