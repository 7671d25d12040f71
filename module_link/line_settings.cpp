// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_settings.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace {

termios kept{};
// Published after kept is written, so a signal handler never reads half a copy.
std::atomic<int> keptLine{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

// Only async-signal-safe calls: tcsetattr and _exit.
extern "C" void restoreAndEnd(int signal)
{
    if (const int fd = keptLine.load(); fd >= 0)
        ::tcsetattr(fd, TCSANOW, &kept);
    ::_exit(128 + signal);
}

void restoreAtExit()
{
    restoreLineSettings(keptLine.load());
}

void restoreOnEveryEnd()
{
    [[maybe_unused]] static const bool atQuickExit = std::at_quick_exit(restoreAtExit) == 0;
    struct sigaction action {};
    action.sa_handler = restoreAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal that was set aside stays so, such as SIGHUP under nohup.
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

bool keepLineSettings(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    restoreOnEveryEnd();
    // Unpublished while it is written, in case a line was already kept.
    keptLine.store(-1);
    kept = settings;
    // All but one: DTR stays up when the line closes, or the next open would restart the board and
    // lose its first bytes, as the serial set-up explains.
    kept.c_cflag &= ~HUPCL;
    keptLine.store(fd);
    return true;
}

void restoreLineSettings(int fd)
{
    if (fd < 0 || keptLine.load() != fd)
        return;
    ::tcsetattr(fd, TCSANOW, &kept);
    // Forgotten only once put back, so that a signal in between still puts them back.
    keptLine.store(-1);
}
