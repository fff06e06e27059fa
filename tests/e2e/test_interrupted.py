#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of downloads ended early: by a kill, and by the user's exit.

The real program runs on the e2e frame's display and buses (e2e_frame.py), in
download mode 2 with spoken announcements, against the fixture web. Two
broadcasts of Radio Cxerizo are served in pieces, with ranges and an ETag:
the first holds at a chosen byte the first time it is asked for whole, the
second holds after a few pieces every time. Through the accessibility bus and
keys typed with xdotool, as a user of a screen reader:

  Enter on the first: "ダウンロード開始"; when the part holds the chosen byte
      count (its resume note beside it), the program is killed with SIGKILL;
  the program started again, the lists built again, Enter on the same entry:
      "ダウンロード再開"; the server is asked for the rest only (Range and
      If-Range) and sends only that; the saved file is the original, byte for
      byte, and nothing is left beside it;
  Enter on the second, which stalls; Alt+X: "ネットからのデータ受信後に終了します。";
      Alt+X again: "ダウンロードを中止して終了しますか？", いいえ: the program goes
      on waiting; Alt+X once more, はい: the program is gone within a second
      (the time is reported; the bound here is generous), its part and note
      kept for a resume.

usage: test_interrupted.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import signal
import stat
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_frame import (  # noqa: E402
    BUILD_BUTTON, LIST_DONE_TEXT, STATION_NAMES, WINDOW_TITLE, Bus, Session, TestFailure, describe, log,
    report_failure, run_test, still_running, type_keys, wait_for_main_window, wait_until)

WHOLE_TEST_SECONDS = 170
STATION = 12                    # Radio Cxerizo
KILLED_ENTRY = "kanto-printempa"
KILLED_PATH = "/podkasto/2013/kanto-printempa.mp3"
STALLED_ENTRY = "/a"
STALLED_PATH = "/podkasto/a.mp3"
ETAG = '"kanto-1"'
SIZE = 400000
KILL_AT = 123457                # the byte the kill comes at
STALL_AT = 60000
PIECE = 16384
PAUSE = 0.05
DEFERRED_EXIT_TEXT = "ネットからのデータ受信後に終了します。"
ABANDON_QUESTION = "ダウンロードを中止して終了しますか？"
EXIT_WITHIN = 1.0               # the goal
EXIT_BOUND = 5.0                # what this test allows on a loaded machine


def original_bytes():
    return bytes((i * 13 + i // 509 + 7) & 0xFF for i in range(SIZE))


class RangedBroadcasts:
    """Wraps the fixture web: the two broadcasts come in pieces, with ranges
    and an ETag, and hold where the test says; every transfer is recorded."""

    def __init__(self, web, body):
        self.web = web
        self.plain = web.serve
        self.body = body
        self.closing = threading.Event()
        self.transfers = []
        web.serve = self.serve

    def serve(self, key, handler):
        if key == "cxerizo" and handler.path in (KILLED_PATH, STALLED_PATH):
            self.audio(handler)
            return
        self.plain(key, handler)

    def audio(self, handler):
        asked = handler.headers.get("Range")
        if_range = handler.headers.get("If-Range")
        start = 0
        if asked and asked.startswith("bytes=") and asked.endswith("-") and if_range == ETAG:
            start = int(asked[6:-1])
        rest = self.body[start:]
        if handler.path == STALLED_PATH:
            hold = STALL_AT
        else:
            hold = KILL_AT if start == 0 else None
        transfer = {"path": handler.path, "range": asked, "if-range": if_range, "status": 206 if start else 200,
                    "sent": 0, "holding": False}
        with self.web.lock:
            self.transfers.append(transfer)
        handler.send_response(206 if start else 200)
        if start:
            handler.send_header("Content-Range", "bytes %d-%d/%d" % (start, SIZE - 1, SIZE))
        handler.send_header("Content-Type", "audio/mpeg")
        handler.send_header("Accept-Ranges", "bytes")
        handler.send_header("ETag", ETAG)
        handler.send_header("Content-Length", str(len(rest)))
        handler.send_header("Connection", "close")
        handler.end_headers()
        try:
            while transfer["sent"] < len(rest) and not self.closing.is_set():
                end = transfer["sent"] + PIECE
                if hold is not None:
                    end = min(end, hold)
                if end <= transfer["sent"]:
                    with self.web.lock:
                        transfer["holding"] = True
                    self.closing.wait(120)   # the rest never comes
                    return
                handler.wfile.write(rest[transfer["sent"]:end])
                handler.wfile.flush()
                with self.web.lock:
                    transfer["sent"] = min(end, len(rest))
                time.sleep(PAUSE)
        except OSError:
            pass

    def of(self, path):
        with self.web.lock:
            return [dict(t) for t in self.transfers if t["path"] == path]

    def close(self):
        self.closing.set()


def run(args, folder, processes):
    session = Session(args, folder, processes, mes=3, download_mode=2)
    # The opener records what it is handed instead of starting a player.
    bin_folder = os.path.join(folder, "bin")
    os.makedirs(bin_folder, exist_ok=True)
    opened = os.path.join(folder, "opened.txt")
    opener = os.path.join(bin_folder, "xdg-open")
    with open(opener, "w") as f:
        f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % opened)
    os.chmod(opener, stat.S_IRWXU)
    session.env["PATH"] = bin_folder + os.pathsep + session.env.get("PATH", "")
    original = original_bytes()
    web = RangedBroadcasts(session.web, original)
    try:
        Check(session, web, original, opened).run()
    finally:
        web.close()
        session.close()


class Check:
    def __init__(self, session, web, original, opened):
        self.session = session
        self.web = web
        self.original = original
        self.opened = opened
        self.program = None
        self.bus = None
        self.saved = os.path.join(session.radio, "cxerizo-" + KILLED_ENTRY + ".mp3")

    def run(self):
        self.start()
        try:
            self.killed_download_resumed()
            self.stalled_download_left_by_the_exit()
        except BaseException:
            report_failure(self.bus, self.program, self.session.program_log, self.session.web)
            raise

    def running(self):
        return still_running(self.program)

    def spoken(self):
        return self.session.speech.texts("tolvanir")

    def answer_boxes(self):
        for box in self.bus.open_boxes():
            log(f"answered the message box {describe(box)}: {self.bus.answer_box(box)}")

    def start(self):
        """Starts the program and builds the lists."""
        self.program = self.session.start_program()
        self.bus = Bus(self.program.pid)
        window = wait_for_main_window(self.bus, self.program)
        lists, buttons = wait_until("the date lists and the buttons", 15,
                                    lambda: (lambda c: c if all(n in c[0] for n in STATION_NAMES)
                                             and BUILD_BUTTON in c[1] else None)(self.bus.controls(window)))
        done_before = self.spoken().count(LIST_DONE_TEXT)
        self.bus.press(buttons[BUILD_BUTTON][0])

        def run_over():
            self.running()
            self.answer_boxes()
            return self.spoken().count(LIST_DONE_TEXT) > done_before

        wait_until(f"{LIST_DONE_TEXT!r}", 30, run_over)
        self.date_list = lists[STATION_NAMES[STATION]][0]
        wait_until(f"{STATION_NAMES[STATION]}'s list enabled", 10, lambda: self.bus.enabled(self.date_list))

    def choose(self, entry):
        """Moves to the entry with Alt+F, O and Down, and presses Enter."""
        names = [c.name for c in self.bus.children(self.date_list)]
        if entry not in names:
            raise TestFailure(f"{entry!r} is not among {names}")
        type_keys(WINDOW_TITLE, "alt+f", "o")
        wait_until(f"the focus in {STATION_NAMES[STATION]}'s list", 10,
                   lambda: self.bus.has(self.date_list, self.bus.pyatspi.STATE_FOCUSED))
        type_keys(WINDOW_TITLE, *(["Down"] * (names.index(entry) + 1)), "Return")

    def wait_spoken(self, text, after, seconds=15):
        wait_until(f"{text!r} spoken", seconds, lambda: self.running() and text in self.spoken()[after:])

    def killed_download_resumed(self):
        heard = len(self.spoken())
        self.choose(KILLED_ENTRY)
        self.wait_spoken("ダウンロード開始", heard)
        part = self.saved + ".part"
        wait_until(f"the part to hold {KILL_AT} bytes", 30,
                   lambda: self.running() and os.path.exists(part) and os.path.getsize(part) == KILL_AT)
        if not os.path.exists(self.saved + ".resume"):
            raise TestFailure("no resume note beside the part while the body comes")
        os.kill(self.program.pid, signal.SIGKILL)
        self.program.wait(timeout=10)
        log(f"killed with SIGKILL after {KILL_AT} of {SIZE} bytes; the part and its note are there")
        for left in (part, self.saved + ".resume"):
            if not os.path.exists(left):
                raise TestFailure(f"{os.path.basename(left)} is gone after the kill")

        self.start()
        if not os.path.exists(part):
            raise TestFailure("the part was removed after the lists were built again")
        heard = len(self.spoken())
        self.choose(KILLED_ENTRY)
        self.wait_spoken("ダウンロード再開", heard)
        self.wait_spoken("保存終了。再生を行います。", heard, 30)
        transfers = self.web.of(KILLED_PATH)
        if len(transfers) != 2:
            raise TestFailure(f"the broadcast was asked for {len(transfers)} times: {transfers}")
        second = transfers[1]
        if second["range"] != f"bytes={KILL_AT}-" or second["if-range"] != ETAG or second["status"] != 206:
            raise TestFailure(f"the second request was {second}")
        if second["sent"] != SIZE - KILL_AT:
            raise TestFailure(f"the server sent {second['sent']} bytes, not the missing {SIZE - KILL_AT}")
        with open(self.saved, "rb") as f:
            if f.read() != self.original:
                raise TestFailure("the saved file differs from the original")
        for left in (part, self.saved + ".resume"):
            if os.path.exists(left):
                raise TestFailure(f"{os.path.basename(left)} is left over")
        wait_until("the saved file handed to the opener", 10,
                   lambda: os.path.exists(self.opened) and self.saved in open(self.opened).read())
        log(f"resumed after the kill: only the missing {SIZE - KILL_AT} bytes came; the file is the original")

    def box_button(self, box, name):
        for acc in self.bus.descendants(box):
            if acc.getRole() == self.bus.pyatspi.ROLE_PUSH_BUTTON and acc.name.startswith(name):
                return acc
        raise TestFailure(f"the box {self.bus.box_text(box)} has no button {name!r}")

    def ask_to_abandon(self):
        """Alt+X while the exit waits: the question, with はい and いいえ."""
        type_keys(WINDOW_TITLE, "alt+x")
        box = wait_until(f"the question {ABANDON_QUESTION!r}", 10, lambda: self.running() and self.bus.open_boxes())[0]
        text = self.bus.box_text(box)
        if ABANDON_QUESTION not in text:
            raise TestFailure(f"Alt+X while the exit waits showed {text}")
        self.box_button(box, "はい")
        self.box_button(box, "いいえ")
        return box

    def stalled_download_left_by_the_exit(self):
        heard = len(self.spoken())
        self.choose(STALLED_ENTRY)
        self.wait_spoken("ダウンロード開始", heard)
        wait_until("the stalled broadcast to hold", 20,
                   lambda: self.running() and any(t["holding"] for t in self.web.of(STALLED_PATH)))
        type_keys(WINDOW_TITLE, "alt+x")
        box = wait_until(f"the box {DEFERRED_EXIT_TEXT!r}", 10, lambda: self.running() and self.bus.open_boxes())[0]
        text = self.bus.answer_box(box)
        if DEFERRED_EXIT_TEXT not in text:
            raise TestFailure(f"the first Alt+X showed {text}")
        box = self.ask_to_abandon()
        self.bus.press(self.box_button(box, "いいえ"))
        wait_until("the question to close", 10, lambda: box not in self.bus.open_boxes())
        time.sleep(1)
        self.running()
        if self.bus.open_boxes():
            raise TestFailure(f"いいえ was followed by {[self.bus.box_text(b) for b in self.bus.open_boxes()]}")
        log("いいえ: the program goes on waiting for the download")
        yes = self.box_button(self.ask_to_abandon(), "はい")
        pressed = time.monotonic()
        self.bus.press(yes)
        try:
            status = self.program.wait(timeout=EXIT_BOUND)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"tolvanir still ran {EXIT_BOUND}s after はい")
        took = time.monotonic() - pressed
        log(f"はい: the program was gone {took:.2f}s after it (goal {EXIT_WITHIN}s)")
        if status != 0:
            raise TestFailure(f"tolvanir ended with status {status}")
        parts = [n for n in os.listdir(self.session.radio) if n.endswith(".part")]
        if len(parts) != 1:
            raise TestFailure(f"parts left in the download folder: {parts}")
        part = os.path.join(self.session.radio, parts[0])
        note = part[:-len(".part")] + ".resume"
        if not os.path.exists(note):
            raise TestFailure(f"{parts[0]} was kept without its note")
        if os.path.getsize(part) != STALL_AT:
            raise TestFailure(f"{parts[0]} holds {os.path.getsize(part)} bytes, not {STALL_AT}")
        log(f"Alt+X twice, はい: {parts[0]} ({STALL_AT} bytes) and its note kept for a resume")


if __name__ == "__main__":
    sys.exit(run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-e2e-interrupted-"))
