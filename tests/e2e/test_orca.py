#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of Tolvanir with a real screen reader in the loop.

Orca runs against the real program on its own X display, session bus and
accessibility bus; Orca's speech, and the program's own spoken announcements,
go to a stand-in of the speech service (tests/support/ssip_standin.py) that
records every word instead of speaking it. Keys are typed into the X window
(xdotool) as a user types them, and the test checks what a user would hear:
the build run's message boxes, a date list reached by Tab and an entry read by
Down, the focus menu worked by its letters (Alt+F, K), the saved-file screen's
file list and its F1 box, and the program's own "リスト作成完了", spoken in
Japanese. An address typed into the URL box is heard back whole; a station
of the station choice is heard "not checked" and "checked".

usage: test_orca.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import re
import shutil
import subprocess
import sys
import time

import e2e_frame as e2e
import orca_fields
from e2e_frame import TestFailure, log, press, wait_until

WHOLE_TEST_SECONDS = 210
URL_TYPED = "https://example.org/abc"
# Stations reached through the focus menu by their letters (Alt+F, then the
# letter a moment later), with what the program itself says on arriving.
FOCUS_MENU_ROUNDS = [
    ("k", 5, "ﾌｫｰｶｽはRadio Habana Kubo"),
    ("p", 1, "ﾌｫｰｶｽはPola radio"),
    ("z", 2, "ﾌｫｰｶｽはRadio 3ZZZ"),
    ("k", 5, "ﾌｫｰｶｽはRadio Habana Kubo"),
]


def plain(text):
    """Orca's speech without its SSML marks."""
    return re.sub(r"<[^>]*>", "", text).strip()


class Ears:
    """What the speech stand-in heard, split into Orca's words and the
    program's own announcements; each `since` call starts a new stretch."""

    def __init__(self, speech):
        self.speech = speech
        self.mark = 0

    def _all(self):
        with self.speech.lock:
            return list(self.speech.messages)

    def start(self):
        self.mark = len(self._all())

    def orca(self):
        return [plain(m["text"]) for m in self._all()[self.mark:] if "tolvanir" not in m["client_name"]]

    def program(self):
        return [m["text"] for m in self.program_messages()]

    def program_messages(self, everything=False):
        """The program's own messages, with their language: since the mark,
        or all of them."""
        return [m for m in self._all()[0 if everything else self.mark:] if "tolvanir" in m["client_name"]]

    def wait_orca(self, what, seconds, probe):
        try:
            return wait_until(what, seconds, lambda: probe(" | ".join(self.orca())))
        except TestFailure as error:
            raise TestFailure(f"{error}; Orca said: {self.orca()}")


def start_orca(session):
    if not shutil.which("orca"):
        raise TestFailure("orca is missing (Debian packages orca, python3-speechd)")
    orca_log = os.path.join(session.folder, "orca.log")
    session.processes.start("orca", ["orca", "--replace"], dict(session.env), orca_log)
    ears = Ears(session.speech)
    ears.wait_orca("Orca to start speaking", 40, lambda said: "Screen reader on" in said)
    log("Orca runs and speaks through the stand-in")
    return ears


def answer_boxes(bus, ears, running):
    """Answers every message box with Enter, as a user does once Orca has
    read it; returns the boxes' texts."""
    answered = []

    def settled():
        running()
        boxes = bus.open_boxes()
        for box in boxes:
            text = bus.box_text(box)
            # Orca reads the box's text, then the button that has the focus;
            # the answer waits for both, as a user listening to it would.
            ears.wait_orca(f"Orca to read the box {text} and its button", 15,
                           lambda said: any(t.split("\r")[0].strip() in said for t in text)
                           and "push button" in said)
            press("Return")
            wait_until("the box to close", 10, lambda: box not in bus.open_boxes(), interval=0.05)
            answered.append(text)
        return not boxes
    return settled, answered


def check(session, bus, ears):
    program = session.program

    def running():
        return e2e.still_running(program)

    e2e.wait_for_main_window(bus, program)
    # Switching to the window, as a window manager does, makes Orca read it:
    # from then on Orca follows the program.
    ears.start()
    wait_until("the keyboard focus in the main window", 10, lambda: e2e.give_focus(e2e.WINDOW_TITLE))
    ears.wait_orca("Orca to read the main window", 20, lambda said: f"{e2e.WINDOW_TITLE} frame" in said)
    log("Orca read the main window")

    # The URL box (Shift+Tab from the build button): an address typed into
    # it is heard back whole; Tab returns to the build button.
    ears.start()
    press("shift+Tab")
    ears.wait_orca("the URL box", 10, lambda said: "URL" in said)
    orca_fields.check_field(ears, "the URL box", URL_TYPED)
    press("Tab")

    # The build run (Alt+L): Orca reads each message box; the program says
    # "リスト作成完了" itself, in the spoken announcement mode.
    ears.start()
    e2e.type_keys(e2e.WINDOW_TITLE, "alt+l")
    settled, answered = answer_boxes(bus, ears, running)
    wait_until("the run to end", 60,
               lambda: settled() and e2e.LIST_DONE_TEXT in ears.program(), interval=0.2)
    if not answered or not all(any(e2e.PAGE_ERROR_TEXT in t for t in box) for box in answered):
        raise TestFailure(f"the run's message boxes were {answered}")
    if "push button" not in " | ".join(ears.orca()):
        raise TestFailure(f"Orca did not read the boxes' OK button: {ears.orca()}")
    log(f"Orca read {len(answered)} message boxes; the program said {ears.program()}")

    # Tab to a date list: Orca says its name and "List with N items".
    ears.start()
    heard = None
    for _ in range(12):
        e2e.type_keys(e2e.WINDOW_TITLE, "Tab")
        time.sleep(0.6)
        said = " | ".join(ears.orca())
        found = [s for s in e2e.STATION_NAMES if f"{s}. | List with" in said or f"{s}. List with" in said]
        if found:
            heard = found[-1]
            break
    if heard is None:
        raise TestFailure(f"Tab never reached a date list; Orca said: {ears.orca()}")
    station = e2e.STATION_NAMES.index(heard)
    count = len(session.expected.get(station, []))
    ears.wait_orca(f"'List with {count} items'", 10, lambda said: f"List with {count} items" in said)
    log(f"Tab reached {heard!r}: Orca said its name and 'List with {count} items'")

    # Down reads the first entry.
    ears.start()
    e2e.type_keys(e2e.WINDOW_TITLE, "Down")
    first = session.expected[station][0]
    ears.wait_orca(f"the entry {first!r}", 10, lambda said: first.rstrip("*#") in said)
    log(f"Down: Orca read {first!r}")

    # The focus menu by its letters, again and again: Alt+F opens it (Orca
    # reads its first item), the letter a moment later reaches the list.
    for letter, station, announcement in FOCUS_MENU_ROUNDS:
        ears.start()
        e2e.type_keys(e2e.WINDOW_TITLE, "alt+f")
        ears.wait_orca("the focus menu's first item", 10, lambda said: "中国国際放送(C)" in said)
        time.sleep(1.0)
        press(letter)
        name = e2e.STATION_NAMES[station]
        count = len(session.expected.get(station, []))
        ears.wait_orca(f"{name!r} and its entry count", 10,
                       lambda said: name in said and f"List with {count} items" in said)
        wait_until(f"the program to say {announcement!r}", 10, lambda: announcement in ears.program())
        log(f"Alt+F, {letter.upper()}: Orca read {name!r} and 'List with {count} items'; "
            f"the program said {announcement!r}")

    # The station choice (Alt+S, E): a station heard "not checked" when left
    # out and moved over, "checked" when taken in again.
    def open_station_choice():
        e2e.type_keys(e2e.WINDOW_TITLE, "alt+s")
        time.sleep(1.0)
        press("e")
    orca_fields.check_station_switch(ears, open_station_choice, "中国国際放送(C)", "Pola Retradio(P)")
    orca_fields.program_language(ears, "ja")

    # The saved-file screen: its file list, then F1's box.
    ears.start()
    e2e.type_keys(e2e.WINDOW_TITLE, "alt+m")
    ears.wait_orca("the file list", 15, lambda said: e2e.FILE_LIST in said)
    lines = [n for n in session.saved_names if n.lower().endswith(".mp3")]
    ears.wait_orca("the newest file's line", 10, lambda said: lines[0] in said)
    log(f"Alt+M: Orca read {e2e.FILE_LIST!r} and the line of {lines[0]}")
    ears.start()
    e2e.type_keys(e2e.FILES_TITLE, "F1")
    report = f"MP３ファイルの数は  {len(lines)}。"
    ears.wait_orca("the F1 box", 15, lambda said: "フォーカスはファイルリスト" in said and report in said)
    press("Return")
    wait_until("the F1 box to close", 10, lambda: not bus.open_boxes())
    log("F1: Orca read the file list's report box")

    # The screen's own focus menu: Alt+F, then 1 reaches the folder list.
    ears.start()
    e2e.type_keys(e2e.FILES_TITLE, "alt+f")
    ears.wait_orca("the screen's focus menu", 10, lambda said: "ﾌｧｲﾙに移動(0)" in said)
    time.sleep(1.0)
    press("1")
    ears.wait_orca("the folder list", 10, lambda said: "フォルダリスト" in said)
    wait_until("the program's folder announcement", 10,
               lambda: any(t.startswith("ﾌｫｰｶｽはﾌｫﾙﾀﾞﾘｽﾄです。") for t in ears.program()))
    log("Alt+F, 1: Orca read the folder list; the program announced it")

    # Back, and out through the exit button's mnemonic.
    e2e.type_keys(e2e.FILES_TITLE, "alt+r")
    wait_until("the main window again", 15, lambda: running() and bus.showing(bus.main_window()))
    e2e.type_keys(e2e.WINDOW_TITLE, "alt+x")
    box = wait_until(f"the box {e2e.EXIT_TEXT!r}", 15, lambda: running() and bus.open_boxes())[0]
    if e2e.EXIT_TEXT not in bus.box_text(box):
        raise TestFailure(f"Alt+X showed {bus.box_text(box)}")
    press("Return")
    try:
        status = program.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise TestFailure("tolvanir did not end after the exit message box")
    if status != 0:
        raise TestFailure(f"tolvanir ended with status {status}")
    log("Alt+X, Enter: tolvanir ended with status 0")


def run_with_orca(session, folder, check):
    """Starts Orca, then the program, and runs check(session, bus, ears);
    on a failure prints what was heard, the program's state and Orca's log."""
    ears = start_orca(session)
    program = session.start_program()
    bus = e2e.Bus(program.pid)
    try:
        check(session, bus, ears)
    except BaseException:
        print("---- heard ----", flush=True)
        with session.speech.lock:
            for m in session.speech.messages[-60:]:
                print(f"{m['client_name']}: {plain(m['text'])}", flush=True)
        e2e.report_failure(bus, program, session.program_log, session.web)
        print(f"---- orca ----\n{e2e.tail(os.path.join(folder, 'orca.log'))}", flush=True)
        raise


def run(args, folder, processes):
    session = e2e.Session(args, folder, processes, mes=3)
    try:
        run_with_orca(session, folder, check)
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(e2e.run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-orca-"))
