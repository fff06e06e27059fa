# SPDX-License-Identifier: GPL-3.0-or-later
"""What a listener hears back of the fields they type into and of the
switches in the menus, with Orca in the loop; shared by the Orca tests in
each language.

A field is heard whole: every utterance of Orca's that holds a text but its
last character holds the whole text (Orca once left the last character out
of line edits: "https://example.org/ab selected"). A checkable menu item is
heard with its state, "not checked" as well as "checked".
"""

import os
import time

import e2e_frame as e2e
from e2e_frame import TestFailure, log, press, wait_until

# Orca's "say current line" in its desktop layout.
SAY_LINE = "KP_Up"


def type_text(text):
    """Types text into whatever has the keyboard focus, a key at a time."""
    code, _ = e2e.xdotool("type", "--delay", "40", "--", text)
    if code != 0:
        raise TestFailure(f"xdotool could not type {text!r}")


def heard_whole(ears, what, text, seconds=10):
    """Waits until Orca said `text`, lets it finish, and fails on anything
    it said with the text cut short."""
    ears.wait_orca(f"{what}: {text!r} whole", seconds, lambda said: text in said)
    time.sleep(1.5)
    cut = text[:-1]
    short = [u for u in ears.orca() if cut in u and text not in u]
    if short:
        raise TestFailure(f"{what}: Orca left the end of {text!r} out: {short}")
    return ears.orca()


def check_field(ears, where, text, away=("Tab",), back=("shift+Tab",)):
    """The focus is in an empty field: types text into it, and hears it back
    whole on leaving and coming back, on Orca's "say current line", and
    after the text was cut and pasted in again."""
    time.sleep(0.5)
    type_text(text)
    time.sleep(1.0)
    ears.start()
    for key in away:
        press(key)
        time.sleep(0.4)
    for key in back:
        press(key)
    said = heard_whole(ears, f"{where} after Tab away and back", text)
    log(f"{where}: back in the field, Orca said {said}")

    ears.start()
    press(SAY_LINE)
    said = heard_whole(ears, f"{where} read as the current line", text)
    log(f"{where}: the current line, Orca said {said}")

    press("ctrl+a")
    press("ctrl+x")
    time.sleep(0.5)
    press("ctrl+v")
    time.sleep(1.0)
    ears.start()
    press(SAY_LINE)
    said = heard_whole(ears, f"{where} after a paste", text)
    log(f"{where}: pasted and read again, Orca said {said}")


def check_saved_path(ears, session):
    """From the episode list, after an episode was saved: Tab reaches the
    URL box, which the program set to the saved file's path, heard whole and
    again as the current line; Shift+Tab goes back."""
    path = os.path.join(session.radio, e2e.KERN_AUDIO_NAME)
    ears.start()
    press("Tab")
    heard_whole(ears, "the URL box the program set", path)
    ears.start()
    press(SAY_LINE)
    heard_whole(ears, "the URL box the program set, its line", path)
    log(f"Tab: Orca read the saved file's path whole: {ears.orca()}")
    press("shift+Tab")
    time.sleep(0.5)


def leave_box(window_title):
    """Esc in an input box, then the keyboard focus back in the window it
    came from, as a window manager gives it back (the test display runs
    none)."""
    press("Escape")
    wait_until(f"the keyboard focus back in {window_title!r}", 10, lambda: e2e.give_focus(window_title))


def check_station_switch(ears, open_choice, first, second):
    """The station choice: `open_choice()` opens it on its first item
    `first`; Space leaves that station out, Down and Up come back to it,
    heard "not checked"; Space takes it in again, heard "checked"; Esc
    closes the menus. The station is read again at the end, as it was."""
    ears.start()
    open_choice()
    ears.wait_orca(f"the station choice's first item {first!r}, checked", 10,
                   lambda said: first in said and "check box" in said and " checked" in said)
    log(f"the station choice: Orca said {ears.orca()}")

    ears.start()
    press("space")
    ears.wait_orca("'not checked' after Space", 10, lambda said: "not checked" in said)
    log(f"Space: Orca said {ears.orca()}")

    ears.start()
    press("Down")
    ears.wait_orca(f"the next station {second!r}", 10, lambda said: second in said)
    time.sleep(0.5)
    ears.start()
    press("Up")
    ears.wait_orca(f"{first!r} not checked, on moving over it", 10,
                   lambda said: first in said and "not checked" in said)
    log(f"Down, Up: Orca said {ears.orca()}")

    ears.start()
    press("space")
    ears.wait_orca("'checked' after Space", 10,
                   lambda said: "checked" in said.replace("not checked", ""))
    log(f"Space: Orca said {ears.orca()}")
    press("Escape")
    time.sleep(0.3)
    press("Escape")
    time.sleep(0.3)
    press("Escape")


def program_language(ears, code):
    """Fails when a text of the program's own reached the speech service in
    another language than `code`."""
    wrong = [(m["language"], m["text"]) for m in ears.program_messages(everything=True) if m["language"] != code]
    if wrong:
        raise TestFailure(f"the program spoke in another language than {code!r}: {wrong}")

