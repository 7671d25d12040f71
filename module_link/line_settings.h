// SPDX-License-Identifier: GPL-3.0-or-later
// A serial line's settings as they were before the program set it up, put back when it lets the
// line go and when it ends: by quick_exit (FIN, closing the window), SIGTERM, SIGINT or SIGHUP.
#pragma once

// Remembers the settings of the line open on fd, but for hanging up when it closes, which stays off;
// false, with errno set, when it is no terminal.
// The program drives one module, so one line is remembered at a time.
bool keepLineSettings(int fd);

// Puts the settings remembered for the line open on fd back at once, without waiting for the line
// to drain, and forgets them; does nothing when none are remembered for fd.
void restoreLineSettings(int fd);
