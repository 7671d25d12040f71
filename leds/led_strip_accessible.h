// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology gets of the on-screen LEDs: the byte they show, and each LED a switch.
#pragma once

class LedStrip;

// Gives every LedStrip its accessible interface: the byte it shows, and each LED a check box. Installs once.
void installLedStripAccessibility();
