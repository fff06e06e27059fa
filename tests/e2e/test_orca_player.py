#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of Tolvanir's built-in player with Orca in the loop.

As test_player.py (a private PulseAudio, the episode streamed over https,
its monitor recorded), but heard: Orca runs against the real program and
its speech, with the program's own announcements, goes to the speech
service stand-in. Enter on Kern.punkto's newest episode opens the player
window, Orca reads it and its title field; Tab: Orca reads the position
field; T and F1 say the position; Right moves it by 10 s; PageDown says the
second chapter's title; Alt+R, Enter again: "前回の続き" at the position kept.

usage: test_orca_player.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_frame as e2e  # noqa: E402
from e2e_frame import TestFailure, log, wait_until  # noqa: E402
from test_orca import press, run_with_orca  # noqa: E402
from test_player import CHAPTERS, PLAYER_TITLE, seconds_of, with_player_session  # noqa: E402

WHOLE_TEST_SECONDS = 190


def check_with(recorder):
    def check(session, bus, ears):
        program = session.program

        def running():
            return e2e.still_running(program)

        def said(what, probe, seconds=10):
            return wait_until(what, seconds, lambda: running() and [t for t in ears.program() if probe(t)])[0]

        def position_said():
            return seconds_of(said("the position", lambda t: re.fullmatch(r"\d+:\d\d", t)))

        e2e.wait_for_main_window(bus, program)
        ears.start()
        wait_until("the keyboard focus in the main window", 10, lambda: e2e.give_focus(e2e.WINDOW_TITLE))
        ears.wait_orca("Orca to read the main window", 20, lambda heard: f"{e2e.WINDOW_TITLE} frame" in heard)

        ears.start()
        e2e.type_keys(e2e.WINDOW_TITLE, "alt+p")
        ears.wait_orca("the show list", 20, lambda heard: e2e.SHOW_LIST in heard)
        time.sleep(1)
        press("Down")
        time.sleep(0.5)
        press("Down")
        ears.wait_orca("Kern.punkto", 10, lambda heard: "Kern.punkto" in heard)
        ears.start()
        press("Right")
        ears.wait_orca("the newest episode", 10, lambda heard: "Kern.punkto 124" in heard)

        # Enter: the player window, its title field read by Orca.
        ears.start()
        press("Return")
        ears.wait_orca("the player window and its title", 20,
                       lambda heard: "再生画面" in heard and "題名" in heard and "Kern.punkto" in heard)
        log(f"Enter: Orca said {ears.orca()}")
        recorder.wait_for_sound("sound from the stream", 20)

        # The test's display runs no window manager: the keyboard focus is
        # given to the new window as one would.
        ears.start()
        e2e.type_keys(PLAYER_TITLE, "Tab")
        ears.wait_orca("the position field", 10, lambda heard: "位置" in heard and "/ 2:00" in heard)
        log(f"Tab: Orca said {ears.orca()}")

        ears.start()
        press("t")
        before = position_said()
        ears.start()
        press("F1")
        report = said("F1", lambda t: t.startswith("フォーカスは"))
        if not re.fullmatch(r"フォーカスは位置\u3000\d+:\d\d / 2:00\u3000チャプター Enkonduko\u3000速度 1\.0倍", report):
            raise TestFailure(f"F1 said {report!r}")
        ears.start()
        press("Right")
        after = position_said()
        if not 9 <= after - before <= 12:
            raise TestFailure(f"Right moved the position from {before} s to {after} s")
        log(f"T: {before} s, F1: {report!r}, Right: {after} s")

        ears.start()
        press("Next")
        said("the second chapter", lambda t: t == CHAPTERS[1][1])
        ears.start()
        press("space")
        said("一時停止", lambda t: t == "一時停止")
        recorder.wait_for_silence("silence while paused")
        ears.start()
        press("t")
        kept = position_said()
        log(f"PageDown: {CHAPTERS[1][1]!r}; paused at {kept} s")

        # Back to the episode list, Enter again: where it was.
        ears.start()
        e2e.type_keys(PLAYER_TITLE, "alt+r")
        ears.wait_orca("the episode list again", 15, lambda heard: "Kern.punkto 124" in heard)
        ears.start()
        press("Return")
        resumed = said("前回の続き", lambda t: t.startswith("前回の続き "))
        at = seconds_of(resumed.removeprefix("前回の続き ").removesuffix(" から再生します"))
        if abs(at - kept) > 5:
            raise TestFailure(f"kept at {kept} s, but {resumed!r}")
        recorder.wait_for_sound("sound from where it was")
        log(f"Enter again: {resumed!r}; Orca said {ears.orca()}")
    return check


def run(args, folder, processes):
    with_player_session(args, folder, processes,
                        lambda session, recorder, feeds: run_with_orca(session, folder, check_with(recorder)))


if __name__ == "__main__":
    sys.exit(e2e.run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-orca-player-"))
