#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hears each announcement of said_aloud through Debian's French voice (espeak-ng -v fr), and fails
where eight bits are not said as eight digits: "10000000" said "dix millions", "00101100" said in pairs.
Each line's bits are also tried joined, as the screen shows them, and must be caught: every run shows
that the check can fail. Usage: said_aloud | bits_heard_as_digits.py"""
import re
import subprocess
import sys

# Eight bits, as the screen shows them or with a space between the digits; never part of a longer number.
BITS = re.compile(r"(?<![0-9])[01](?: ?[01]){7}(?![0-9])")


def phonemes(text):
    """What espeak-ng would say of text in French, as its phoneme mnemonics, without playing it."""
    return subprocess.run(["espeak-ng", "-v", "fr", "-x", "-q", text], check=True,
                          capture_output=True, text=True, timeout=30).stdout


def words(said):
    """The spoken words, without stress and pause marks; espeak joins the words of a number with "_"."""
    return [word for word in re.split(r"[\s_]+", re.sub(r"[',!|:]", "", said)) if word]


DIGITS = {digit: words(phonemes(digit)) for digit in "01"}


def bits_heard_as_digits(text):
    """None when every run of bits in text is heard digit by digit, in order; else the run that is not."""
    heard = words(phonemes(text))
    start = 0
    for run in BITS.finditer(text):
        wanted = [word for digit in run.group().replace(" ", "") for word in DIGITS[digit]]
        found = next((at for at in range(start, len(heard) - len(wanted) + 1)
                      if heard[at:at + len(wanted)] == wanted), None)
        if found is None:
            return run.group()
        start = found + len(wanted)
    return None


def main():
    failures = 0
    lines = sys.stdin.read().splitlines()
    if not lines:
        print("FAIL: said_aloud printed nothing")
        return 1
    for line in lines:
        case, text = line.split("\t", 1)
        if not BITS.search(text):
            print(f"FAIL: {case}: no bits in \"{text}\"")
            failures += 1
            continue
        missed = bits_heard_as_digits(text)
        if missed is not None:
            print(f"FAIL: {case}: \"{missed}\" not said as digits in \"{text}\": {' '.join(phonemes(text).split())}")
            failures += 1
        joined = BITS.sub(lambda run: run.group().replace(" ", ""), text)
        if bits_heard_as_digits(joined) is None:
            print(f"FAIL: {case}: the check does not catch the bits joined, \"{joined}\"")
            failures += 1
    print(f"{len(lines) - failures} of {len(lines)} announcements say their bits as digits")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
