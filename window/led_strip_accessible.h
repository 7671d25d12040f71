// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology gets of the on-screen LEDs.
#pragma once

// Gives every LedStrip its accessible interface; called by each strip, installs once.
void installLedStripAccessibility();
