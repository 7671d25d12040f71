// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology gets of the on-screen LEDs: the byte they show, and each LED a switch.
#pragma once

class LedStrip;

// Gives every LedStrip its accessible interface; called by each strip, installs once.
void installLedStripAccessibility();

// Tells assistive technology that the LED of a bit went on or off, or took the keys.
void announceLedChange(LedStrip* strip, int bit);
void announceLedFocus(LedStrip* strip, int bit);
