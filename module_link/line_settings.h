// SPDX-License-Identifier: GPL-3.0-or-later
// A serial line taken for this program alone, and its settings as they were before the program set
// it up: both given back when it lets the line go and when it ends, by quick_exit (FIN, closing the
// window), SIGTERM, SIGINT or SIGHUP.
#pragma once

// Remembers the settings of the line open on fd, but for hanging up when it closes, which stays off,
// then takes the line for this program alone (TIOCEXCL); false, with errno set, when it is no terminal.
// The program drives one module, so one line is taken at a time.
bool takeLine(int fd);

// Puts the settings remembered for the line open on fd back at once, without waiting for the line
// to drain, lets other programs open the line again, and forgets it; does nothing when fd is not
// the line taken.
void giveLineBack(int fd);
