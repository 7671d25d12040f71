#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real window driven through AT-SPI, as a screen reader drives it: presses and a text edit
during a count must change nothing, the same presses after it must work, and the LEDs' reading
must follow the bytes written, read where Orca reads it and announced as Orca hears it (a
notification that shows); "Arrêter" pressed during a count stops it; a series of "Lire le nombre" is
played with AT-SPI alone, each answer read from the byte that reached the port. Run inside dbus-run-session with DISPLAY set (scripts/check-screen-reader)."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

COUNT = 30  # at 0,1 s: three seconds of count to press into


def wait_for(what, predicate, timeout=20.0):
    """Waits until predicate() holds; what, or what() read on failure, says what was waited for."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        pump_events(0.05)
    sys.exit(f"FAIL: {what() if callable(what) else what} within {timeout} s")


def pump_events(seconds):
    """Lets the accessibility events that came in reach their listeners."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.01)


class Announcements:
    """The notifications the program shows: what Orca speaks whatever has the focus."""

    def __init__(self):
        self.said = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing")

    def heard(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.said.append(f"{event.source.name}: {event.source.description}")


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class Window:
    def __init__(self, application):
        self.frame = application[0]

    def all_named(self, name):
        return [child for child in self.frame if child.name == name]

    def named(self, name, index=0):
        return self.all_named(name)[index]

    def shown_envoi(self):
        # The three "Envoi" of numeration, counting and chaser, in the window's order.
        return [showing(button) for button in self.all_named("Envoi")]

    def press(self, name, index=0):
        action = self.named(name, index).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else names.index("Toggle"))

    def edit(self, name, text):
        self.named(name).queryEditableText().setTextContents(text)

    def text_of(self, name):
        return text_in(self.named(name))

    def leds_text(self):
        # The LEDs' name holds their reading, as their text does: "Voyants : 0 0 0 0 1 1 0 0, 12".
        return text_in(next(child for child in self.frame if child.name.startswith("Voyants : ")))


def text_in(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def bits(byte):
    """A byte's bits as a screen reader must get them, one digit at a time: "1 0 0 0 0 0 0 0"."""
    return " ".join(f"{byte:08b}")


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        port = os.path.join(folder, "port")
        open(port, "wb").close()
        written = lambda: open(port, "rb").read()
        # The best scores go to the test's own folder, not the user's.
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           XDG_CONFIG_HOME=folder)
        program = subprocess.Popen([binary, "--port", port], env=environment)
        try:
            application = wait_for_window(program)
            run(Window(application), written)
            play_a_series(Window(application), application, written)
        finally:
            program.terminate()
            program.wait(10)
    print("PASS: presses and edits through AT-SPI wait for the count; the LEDs' reading follows it, and is announced;"
          " \"Arrêter\" stops a count; a series of \"Lire le nombre\" played and scored")


def wait_for_window(program):
    """Waits for the program's window on the accessibility bus, failing at once if the program ends first."""
    def window_or_end():
        if program.poll() is not None:
            sys.exit(f"FAIL: the program ended with code {program.returncode} before its window showed")
        return find_application()
    return wait_for("the window on the accessibility bus", window_or_end)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == "voyantix" and application.childCount:
            return application
    return None


def check(what, actual, expected):
    if actual != expected:
        sys.exit(f"FAIL: {what}: {actual!r}, expected {expected!r}")


def check_form(what, actual, pattern):
    """The whole text of actual has the form of pattern, where the time a series took may vary."""
    if not re.fullmatch(pattern, actual):
        sys.exit(f"FAIL: {what}: {actual!r}, expected the form {pattern!r}")


def run(window, written):
    window.press("Comptage")
    wait_for("the counting panel after a press on \"Comptage\"", lambda: window.shown_envoi() == [False, True, False])
    window.edit("N, dernier nombre du comptage", str(COUNT))
    window.press("0,1 s")
    wait_for("the pause of 0,1 s chosen", lambda: window.named("0,1 s").getState().contains(pyatspi.STATE_CHECKED))
    number_before = window.text_of("Nombre à afficher")

    announcements = Announcements()
    window.press("Envoi", 1)
    wait_for("the count's first byte", lambda: len(written()) >= 1)
    window.press("Numération")
    window.press("Chenillard")
    window.edit("Nombre à afficher", "7")
    wait_for(f"the count's {COUNT} bytes", lambda: len(written()) >= COUNT)
    pump_events(0.5)  # room for a late write that should not come

    check("bytes written", list(written()), list(range(1, COUNT + 1)))
    check("shown \"Envoi\" buttons after presses during the count", window.shown_envoi(), [False, True, False])
    check("number box after an edit during the count", window.text_of("Nombre à afficher"), number_before)
    check("LEDs' text after the count", window.leds_text(), f"Voyants : {bits(COUNT)}, {COUNT}")
    check("announcements during the count", len(announcements.said), COUNT)
    check("last announcement", announcements.said[-1], f"Voyants: {bits(COUNT)}, {COUNT}")

    # The same presses once the count is over do work, so the checks above are not met by default.
    window.press("Chenillard")
    wait_for("the chaser panel after a press on \"Chenillard\" once the count is over",
             lambda: window.shown_envoi() == [False, False, True])

    stop_a_count(window, written)


def stop_a_count(window, written):
    """"Arrêter" pressed during a count: no byte after it, the LEDs keep the last one, the button goes."""
    window.press("Comptage")
    wait_for("the counting panel again", lambda: window.shown_envoi() == [False, True, False])
    before = len(written())
    window.press("Envoi", 1)
    wait_for("\"Arrêter\" shown during the count", lambda: showing(window.named("Arrêter")))
    wait_for("a few bytes of the second count", lambda: len(written()) >= before + 3)
    window.press("Arrêter")
    wait_for("\"Arrêter\" hidden once the count stopped", lambda: not showing(window.named("Arrêter")))
    stopped_at = len(written())
    pump_events(0.5)  # a byte after the stop would come within five pauses of 0,1 s
    second_count = list(written())[before:]
    check("bytes after \"Arrêter\"", len(written()), stopped_at)
    check("second count stopped short", len(second_count) < COUNT, True)
    check("second count's bytes", second_count, list(range(1, len(second_count) + 1)))
    check("LEDs' text after the stop", window.leds_text(),
          f"Voyants : {bits(second_count[-1])}, {second_count[-1]}")


def descendant(root, predicate):
    return pyatspi.findDescendant(root, predicate)


def named_in(root, name):
    return descendant(root, lambda accessible: accessible is not None and accessible.name == name)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else names.index("Toggle"))


def play_a_series(window, application, written):
    """"Exercices" opened and a series of "Lire le nombre" played to its end with AT-SPI alone."""
    window.press("Exercices")
    exercises = wait_for("the exercises' window", lambda: next(
        (frame for frame in application if frame is not None and frame.name == "Exercices — VOYANTIX"), None))
    press(named_in(exercises, "Lire le nombre"))
    before = len(written())
    press(named_in(exercises, "Commencer"))
    answer = named_in(exercises, "Réponse")
    starting = lambda words: descendant(exercises, lambda a: a is not None and a.name.startswith(words)).name
    score = lambda: starting("Score")
    for question in range(1, 11):
        wait_for(f"question {question} on the LEDs", lambda: len(written()) >= before + question)
        asked = written()[-1]
        answer.queryEditableText().setTextContents(str(asked))
        press(named_in(exercises, "Valider"))
        wait_for(f"answer {question} counted", lambda: score().startswith(f"Score : {question} sur {question}"))
    pump_events(0.3)
    check("bytes of the series", len(written()), before + 10)
    check_form("score at the end", score(), r"Score : 10 sur 10 en \d+ s")
    check_form("result once over", starting("Série terminée"),
               r"Série terminée : 10 sur 10 en \d+ s\. Nouveau meilleur score !")


if __name__ == "__main__":
    main()
