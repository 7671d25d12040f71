#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the real Orca says of the real window, read from the speech it logs: the LEDs of the link
test and of "Numération", and a question of "Lire le nombre" said as bits alone, then its verdict
with the explanation, every byte's bits sent to the voice as separate digits; the series played to its
end, whose last verdict is said with the result and the next level. Then the window in English: the
link test's LEDs said "LEDs" with their bits as separate digits too.
A wrong answer is given too, so every run also shows the verdict's check can fail. Usage: ORCA_LOG
BINARY, inside the bus and on the display Orca runs on (scripts/check-orca)."""
import contextlib
import os
import re
import subprocess
import sys
import tempfile

from window_through_atspi import Window, bits, check, named_in, press, wait_for, wait_for_window

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\{")
# Eight bits joined, which a French voice reads as one number ("dix millions").
JOINED_BITS = re.compile(r"(?<![0-9])[01]{8}(?![0-9])")


class OrcaSpeech:
    """Orca's speech as it writes it to its log, from a mark on."""

    def __init__(self, log):
        self.log = log
        self.start = 0

    def said(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [m.group(1) for line in log if (m := SPOKEN.search(line))]

    def mark(self):
        self.start = len(self.said())

    def since_mark(self):
        return " / ".join(self.said()[self.start:])

    def wait_to_hear(self, what, pattern):
        """Waits until Orca has said something that matches since the mark, and returns all it said."""
        wait_for(lambda: f"Orca saying {what} (it said: {self.since_mark()!r})",
                 lambda: re.search(pattern, self.since_mark()), timeout=10)
        return self.since_mark()


def main():
    orca_log, binary = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        port = os.path.join(folder, "port")
        open(port, "wb").close()
        written = lambda: open(port, "rb").read()
        speech = OrcaSpeech(orca_log)
        with started(binary, "--port", port) as application:
            link_test(Window(application), speech)
            light_above_four_bits(Window(application), speech)
            verdict, result = read_a_number(application, speech, written)
        with started(binary, "--port", port, "--lang", "en") as application:
            link_test(Window(application), speech, caption="Link test", leds="LEDs")
        check("bits sent to the voice joined, as one number", JOINED_BITS.search(" / ".join(speech.said())), None)
    print("PASS: Orca says the LEDs of the link test and of \"Numération\", a question's bits without its number,"
          f" and \"{verdict}\", every bit as a digit; a wrong answer is said \"Faux\"; the series ends with"
          f" \"{result}\"; in English the LEDs are said \"LEDs\", every bit as a digit")


@contextlib.contextmanager
def started(binary, *arguments):
    """The program started with arguments, its window reached through AT-SPI, and ended after use."""
    # HOME and XDG_CONFIG_HOME already point to the check's own folder (scripts/check-orca).
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([binary, *arguments], env=environment)
    try:
        yield wait_for_window(program)
    finally:
        program.terminate()
        program.wait(10)


def link_test(window, speech, caption="Test de la liaison", leds="Voyants"):
    """The link test lights 255, then 0: Orca says both as the LEDs' notification, named leds."""
    speech.mark()
    window.press(caption)
    speech.wait_to_hear("the LEDs at 255", rf"{leds}\W+{bits(255)}, 255\b")
    # The end of the link test, so that "Exercices" is not pressed during it.
    speech.wait_to_hear("the LEDs back at 0", rf"{leds}\W+{bits(0)}, 0\b")


def light_above_four_bits(window, speech):
    """Lights 200 with "Numération": a four-bit question then always changes the LEDs, so Orca hears of
    it; the LEDs say nothing of a byte they already show."""
    speech.mark()
    window.press("Numération")
    window.edit("Nombre à afficher", "200")
    window.press("Envoi")
    speech.wait_to_hear("the LEDs at 200", rf"Voyants\W+{bits(200)}, 200\b")


def read_a_number(application, speech, written):
    """A question answered right, then the next one answered wrong; returns the right verdict as said."""
    press(named_in(application[0], "Exercices"))
    exercises = wait_for("the exercises' window", lambda: next(
        (frame for frame in application if frame is not None and frame.name == "Exercices — VOYANTIX"), None))
    press(named_in(exercises, "Lire le nombre"))
    before = len(written())
    speech.mark()
    press(named_in(exercises, "Commencer"))
    wait_for("the first question's byte on the port", lambda: len(written()) > before)
    asked = written()[-1]
    speech.wait_to_hear(f"the question's bits {asked:08b}", rf"\b{bits(asked)}\b")
    question = speech.wait_to_hear("the question", r"Tapez-le en décimal")
    # Until the pupil answers, only the bits are said: the number would give the answer away.
    check(f"the number {asked} said with the question (Orca said: {question!r})", number_said(asked, question), False)
    said = answer(exercises, speech, asked, asked, "Juste")

    # Every run shows that these checks can fail: a wrong answer is said "Faux", and its verdict says the number.
    wait_for("the second question's byte on the port", lambda: len(written()) > before + 1)
    second = written()[-1]
    speech.mark()
    wrong = answer(exercises, speech, second, (second + 1) % 256, "Faux")
    check("\"Juste\" heard after a wrong answer", re.search(verdict_said("Juste", second), wrong), None)
    check("the number unseen in a verdict that says it", number_said(second, wrong), True)
    return re.search(verdict_said("Juste", asked), said).group(1), play_to_the_end(exercises, speech, written, before)


def play_to_the_end(exercises, speech, written, before):
    """Answers the eight questions left right: the last verdict must come with the series' result and the
    level it earns, in one announcement that nothing said at the same moment takes the place of."""
    for question in range(3, 11):
        wait_for(f"question {question}'s byte on the port", lambda: len(written()) >= before + question)
        asked = written()[-1]
        speech.mark()
        answer(exercises, speech, asked, asked, "Juste")
    end = speech.wait_to_hear("the end of the series", verdict_said("Juste", asked)
                              + r"\W+(Série terminée : 9 sur 10[^/]*Passer au niveau 6 bits \(0 à 63\)\.)")
    return re.search(r"Série terminée[^/]*\.", end).group()


def answer(exercises, speech, asked, given, verdict):
    """Types an answer into "Réponse", presses "Valider" and waits for Orca to say the verdict; returns
    all it said since the mark."""
    named_in(exercises, "Réponse").queryEditableText().setTextContents(str(given))
    press(named_in(exercises, "Valider"))
    return speech.wait_to_hear(f"\"{verdict}\" for {asked}", verdict_said(verdict, asked))


def verdict_said(verdict, asked):
    """The verdict and its explanation, "Juste : 37 = 32 + 4 + 1 = 00100101", as the notification "Réponse"."""
    return rf"Réponse\W+({verdict} : {asked} = (?:[0-9+ ]+ = )?{bits(asked)})"


def number_said(number, speech):
    """Whether speech says the number itself, beside its bits: 0 and 1 are digits of the bits too."""
    return re.search(rf"\b{number}\b", speech.replace(bits(number), "")) is not None


if __name__ == "__main__":
    main()
