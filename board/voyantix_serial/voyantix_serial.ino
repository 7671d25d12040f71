// SPDX-License-Identifier: GPL-3.0-or-later
// The VOYANTIX module on an Arduino-compatible board: each byte received lights the eight LEDs.

// Bit 0 of the byte drives the LED on pin 2, bit 7 the LED on pin 9; pins 0 and 1 carry the serial line.
const uint8_t ledPins[8] = {2, 3, 4, 5, 6, 7, 8, 9};

void setup()
{
    for (uint8_t pin : ledPins) {
        pinMode(pin, OUTPUT);
        digitalWrite(pin, LOW);
    }
    // The program sends at 9600 baud, 8 data bits, no parity, 1 stop bit: Serial's default framing.
    Serial.begin(9600);
}

void loop()
{
    if (Serial.available() == 0)
        return;
    const uint8_t value = Serial.read();
    for (uint8_t bit = 0; bit < 8; ++bit)
        digitalWrite(ledPins[bit], (value >> bit) & 1 ? HIGH : LOW);
}
