#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the work the main window runs, through the real window.

The real program runs on the e2e frame's display and buses (e2e_frame.py), in
download mode 2 with spoken announcements, against the fixture web, with a
page time-out of 8 seconds. Radio Esperanto's host takes requests and never
answers; one broadcast of Radio Cxerizo is served slowly. Through the
accessibility bus and keys typed with xdotool, as a user of a screen reader:

  the build button: every answering station's list is filled and enabled,
      and readable, within 3 seconds, while the silent host still holds its
      page; the run ends when that page times out ("リスト作成完了");
  Alt+F, O, Down, Enter: the slow broadcast downloads ("@"); Esc stops it:
      "ダウンロード中止" is spoken, the transfer is cut, nothing is saved, the
      entry loses its "@";
  Enter again, then the exit button: "ネットからのデータ受信後に終了します。";
      the download ends, nothing more is saved, "終了します", the program ends.

usage: test_control.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_frame import (  # noqa: E402
    still_running, wait_for_main_window,
    BUILD_BUTTON, EXIT_BUTTON, EXIT_TEXT, LIST_DONE_TEXT, STATION_NAMES, WINDOW_TITLE, Bus, Session,
    TestFailure, describe, log, remaining, report_failure, run_test, type_keys, wait_until)

WHOLE_TEST_SECONDS = 110
PAGE_TIMEOUT = 8
READABLE_WITHIN = 3.0
SILENT = 9                      # Radio Esperanto: its host never answers
SLOW = 12                       # Radio Cxerizo: one broadcast comes slowly
SLOW_ENTRY = "kanto-printempa"
SLOW_PATH = "/podkasto/2013/kanto-printempa.mp3"
SLOW_SIZE = 400000
SLOW_PIECE = 20000
SLOW_PAUSE = 0.25
CANCEL_TEXT = "ダウンロード中止"
DEFERRED_EXIT_TEXT = "ネットからのデータ受信後に終了します。"


class SlowAndSilent:
    """Wraps the fixture web: Radio Esperanto's page is taken and never
    answered, the slow broadcast comes in pieces; each transfer of it is
    recorded with how many bytes went out and whether it was cut."""

    def __init__(self, web):
        self.web = web
        self.plain = web.serve
        self.closing = threading.Event()
        self.silent_asked = threading.Event()
        self.transfers = []
        web.serve = self.serve

    def serve(self, key, handler):
        if key == "esp" and handler.path == "/":
            self.silent_asked.set()
            self.closing.wait(60)   # holds the request; the program's time-out ends it
            return
        if key == "cxerizo" and handler.path == SLOW_PATH:
            self.slow(handler)
            return
        self.plain(key, handler)

    def slow(self, handler):
        transfer = {"sent": 0, "cut": False}
        with self.web.lock:
            self.transfers.append(transfer)
        handler.send_response(200)
        handler.send_header("Content-Type", "audio/mpeg")
        handler.send_header("Content-Length", str(SLOW_SIZE))
        handler.send_header("Connection", "close")
        handler.end_headers()
        try:
            while transfer["sent"] < SLOW_SIZE and not self.closing.is_set():
                handler.wfile.write(b"k" * SLOW_PIECE)
                handler.wfile.flush()
                with self.web.lock:
                    transfer["sent"] += SLOW_PIECE
                time.sleep(SLOW_PAUSE)
        except OSError:
            with self.web.lock:
                transfer["cut"] = True

    def close(self):
        self.closing.set()


def run(args, folder, processes):
    session = Session(args, folder, processes, mes=3, download_mode=2, page_timeout=PAGE_TIMEOUT)
    web = SlowAndSilent(session.web)
    try:
        program = session.start_program()
        bus = Bus(program.pid)
        try:
            check(bus, program, session, web)
        except BaseException:
            report_failure(bus, program, session.program_log, session.web)
            raise
    finally:
        web.close()
        session.close()


def check(bus, program, session, web):
    def running():
        return still_running(program)

    window = wait_for_main_window(bus, program)
    lists, buttons = wait_until("the date lists and the buttons", 15,
                                lambda: (lambda c: c if all(n in c[0] for n in STATION_NAMES)
                                         and BUILD_BUTTON in c[1] else None)(bus.controls(window)))
    date_lists = [lists[n][0] for n in STATION_NAMES]
    expected = session.expected
    answering = [s for s in sorted(expected) if s != SILENT]

    def answer_boxes():
        for box in bus.open_boxes():
            log(f"answered the message box {describe(box)}: {bus.answer_box(box)}")

    # 1. The lists come as their pages come, the silent host holds up none.
    bus.press(buttons[BUILD_BUTTON][0])
    pressed = time.monotonic()

    def answering_lists_readable():
        running()
        return all(bus.enabled(date_lists[s]) and [c.name for c in bus.children(date_lists[s])] == expected[s]
                   for s in answering)

    wait_until("the answering stations' lists to be filled and enabled", 10, answering_lists_readable,
               interval=0.05)
    readable_after = time.monotonic() - pressed
    log(f"{len(answering)} answering lists readable {readable_after:.2f}s after the build button")
    if readable_after > READABLE_WITHIN:
        raise TestFailure(f"the answering lists took {readable_after:.2f}s, more than {READABLE_WITHIN}s")
    if not web.silent_asked.is_set():
        raise TestFailure("Radio Esperanto's page was never asked for")
    if not bus.disabled(date_lists[SILENT]):
        raise TestFailure(f"{STATION_NAMES[SILENT]}'s list is enabled while its page is still on its way")
    if LIST_DONE_TEXT in session.speech.texts("tolvanir"):
        raise TestFailure(f"{LIST_DONE_TEXT!r} before the silent host's time-out")

    def run_over():
        running()
        answer_boxes()
        return LIST_DONE_TEXT in session.speech.texts("tolvanir")

    wait_until(f"{LIST_DONE_TEXT!r} after the page time-out", PAGE_TIMEOUT + 20, run_over, interval=0.1)
    ended_after = time.monotonic() - pressed
    log(f"the run ended {ended_after:.1f}s after the build button (page time-out {PAGE_TIMEOUT}s)")
    if ended_after < PAGE_TIMEOUT - 1:
        raise TestFailure(f"the run ended after {ended_after:.1f}s, before the silent page's time-out")
    if not bus.disabled(date_lists[SILENT]):
        raise TestFailure(f"{STATION_NAMES[SILENT]}'s list is enabled without entries")

    # 2. Esc stops a slow download.
    slow_list = date_lists[SLOW]
    index = expected[SLOW].index(SLOW_ENTRY)
    type_keys(WINDOW_TITLE, "alt+f", "o")
    wait_until(f"the focus in {STATION_NAMES[SLOW]}'s list", 10,
               lambda: bus.has(slow_list, bus.pyatspi.STATE_FOCUSED))
    type_keys(WINDOW_TITLE, *(["Down"] * (index + 1)), "Return")
    wait_until(f"the entry {SLOW_ENTRY!r} to show '@'", 10,
               lambda: running() and bus.children(slow_list)[index].name == SLOW_ENTRY + "@")
    wait_until("the broadcast to come", 10, lambda: web.transfers and web.transfers[-1]["sent"] > 0)
    type_keys(WINDOW_TITLE, "Escape")
    wait_until(f"{CANCEL_TEXT!r} spoken", 10, lambda: CANCEL_TEXT in session.speech.texts("tolvanir"))
    wait_until(f"the entry {SLOW_ENTRY!r} without '@'", 10,
               lambda: bus.children(slow_list)[index].name == SLOW_ENTRY)
    wait_until("the transfer to be cut", 10, lambda: web.transfers[-1]["cut"])
    with session.web.lock:
        sent = web.transfers[-1]["sent"]
    if sent >= SLOW_SIZE:
        raise TestFailure("the broadcast came whole despite Esc")
    saved = os.path.join(session.radio, "cxerizo-" + SLOW_ENTRY + ".mp3")
    for left in (saved, saved + ".part", saved + ".resume"):
        if os.path.exists(left):
            raise TestFailure(f"{os.path.basename(left)} was left after Esc")
    log(f"Esc: {CANCEL_TEXT!r} spoken, the transfer cut after {sent} of {SLOW_SIZE} bytes, nothing saved, no '@'")

    # 3. An exit asked for during a download waits for it, then ends the
    # program; nothing is saved.
    type_keys(WINDOW_TITLE, "Return")
    wait_until("the broadcast to come again", 10, lambda: len(web.transfers) == 2 and web.transfers[1]["sent"] > 0)
    _, buttons = bus.controls(window)
    bus.press(buttons[EXIT_BUTTON][0])
    box = wait_until(f"the box {DEFERRED_EXIT_TEXT!r}", 10, lambda: running() and bus.open_boxes())[0]
    text = bus.answer_box(box)
    if DEFERRED_EXIT_TEXT not in text:
        raise TestFailure(f"the exit button during a download showed {text}")
    box = wait_until(f"the box {EXIT_TEXT!r} once the download is over", SLOW_SIZE / SLOW_PIECE * SLOW_PAUSE + 15,
                     lambda: running() and bus.open_boxes())[0]
    text = bus.box_text(box)
    if EXIT_TEXT not in text:
        raise TestFailure(f"the download's end showed {text}, not {EXIT_TEXT!r}")
    with session.web.lock:
        if web.transfers[1]["sent"] < SLOW_SIZE:
            raise TestFailure("the program ended before the download was over")
    bus.press(bus.ok_button(box))
    try:
        status = program.wait(timeout=max(1.0, min(15.0, remaining())))
    except subprocess.TimeoutExpired:
        raise TestFailure(f"tolvanir did not end after {EXIT_TEXT!r}")
    if status != 0:
        raise TestFailure(f"tolvanir ended with status {status}")
    if os.path.exists(saved) or os.path.exists(saved + ".part"):
        raise TestFailure("the download was saved although the program was ending")
    log(f"exit during a download: {DEFERRED_EXIT_TEXT!r}, then {EXIT_TEXT!r} after it; nothing saved; status 0")


if __name__ == "__main__":
    sys.exit(run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-e2e-control-"))
