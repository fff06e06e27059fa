#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of Tolvanir's podcast screen with Orca in the loop.

As test_podcasts.py, over https through the hosts file's [connect] section
with a CA made for the run, but heard: Orca runs against the real program and
its speech, with the program's own announcements, goes to the speech service
stand-in. On the first start Alt+P; Orca reads the show list, the program
says the refresh's end and names the dead feeds in one announcement; Down to
Kern.punkto and Right, Orca reads its episodes with date, title and
duration; Enter saves the newest, whose path the URL box then holds, heard
whole; Alt+A's address box heard back whole as typed; i opens its notes and Orca reads them line
by line, Esc comes back to its line; Alt+R, then Alt+M: Orca reads the saved
episode's line on the saved-file screen.

usage: test_orca_podcasts.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_frame as e2e  # noqa: E402
import orca_fields  # noqa: E402
from e2e_frame import TestFailure, log, wait_until  # noqa: E402
from test_orca import press, run_with_orca  # noqa: E402
from test_podcasts import find_list, find_window, lines, start_with_podcasts  # noqa: E402

WHOLE_TEST_SECONDS = 200


def check(session, bus, ears):
    program = session.program

    def running():
        if program.poll() is not None:
            raise TestFailure(f"tolvanir ended early with status {program.returncode}")
        return True

    e2e.wait_for_main_window(bus, program)
    ears.start()
    wait_until("the keyboard focus in the main window", 10, lambda: e2e.give_focus(e2e.WINDOW_TITLE))
    ears.wait_orca("Orca to read the main window", 20, lambda said: f"{e2e.WINDOW_TITLE} frame" in said)
    log("Orca read the main window")

    # Alt+P: Orca reads the screen, the show list and the selected show.
    ears.start()
    e2e.type_keys(e2e.WINDOW_TITLE, "alt+p")
    ears.wait_orca("the show list", 20, lambda said: e2e.SHOW_LIST in said and "Pola Retradio" in said)
    log(f"Alt+P: Orca said {ears.orca()}")
    wait_until("the refresh's end", 40, lambda: running() and "更新完了\u3000新しいエピソード 4 件" in ears.program())
    failures = wait_until("the failure announcement", 10,
                          lambda: [t for t in ears.program() if t.startswith("更新できなかった番組")])
    if len(failures) != 1 or not all(name + ": " in failures[0] for name in e2e.DEAD_SHOWS):
        raise TestFailure(f"the failed feeds were told as {failures}")
    log(f"the program said {ears.program()}")

    # Down twice: Kern.punkto with its three episodes.
    window = find_window(bus, running, e2e.PODCASTS_TITLE)
    shows = find_list(bus, window, e2e.SHOW_LIST)
    wait_until("Kern.punkto's line", 10, lambda: any(t.startswith("Kern.punkto\u30003件") for t in lines(bus, shows)))
    ears.start()
    press("Down")
    time.sleep(0.5)
    press("Down")
    ears.wait_orca("Kern.punkto's line", 10, lambda said: "Kern.punkto" in said and "3件" in said)
    log(f"Down, Down: Orca said {ears.orca()}")

    # Right: the episode list, its newest episode; Down: the next one.
    ears.start()
    press("Right")
    ears.wait_orca("the episode list and its newest episode", 10,
                   lambda said: e2e.EPISODE_LIST in said and "2025-04-12(土) Kern.punkto 124" in said and "1:15:01" in said)
    log(f"Right: Orca said {ears.orca()}")
    ears.start()
    press("Down")
    ears.wait_orca("the second episode", 10, lambda said: "2025-04-05(土) Kern.punkto 123" in said and "1:02:03" in said)
    log(f"Down: Orca said {ears.orca()}")

    # Up, Enter: the newest episode saved, byte for byte.
    press("Up")
    time.sleep(0.5)
    ears.start()
    press("Return")
    wait_until("the download's end", 30, lambda: running() and "保存終了。再生を行います。" in ears.program())
    with open(os.path.join(session.radio, e2e.KERN_AUDIO_NAME), "rb") as f:
        if f.read() != e2e.KERN_AUDIO:
            raise TestFailure("the saved episode differs from what the host served")
    episodes = find_list(bus, window, e2e.EPISODE_LIST)
    wait_until("the saved mark", 10, lambda: lines(bus, episodes)[0] == e2e.KERN_LINES[0] + "*")
    log(f"Enter: the program said {ears.program()}; the file is there, the line marked '*'")

    # Tab: the URL box the program set to the saved file's path, heard whole.
    orca_fields.check_saved_path(ears, session)

    # Alt+A: a subscription's address typed into the input box, heard back
    # whole; Esc leaves it, back on the episode list.
    ears.start()
    e2e.type_keys(e2e.PODCASTS_TITLE, "alt+a")
    ears.wait_orca("the address box", 10, lambda said: "購読" in said or "アドレス" in said or "URL" in said)
    orca_fields.check_field(ears, "the subscription's address box", "https://example.org/eo/feed.xml")
    orca_fields.leave_box(e2e.PODCASTS_TITLE)
    ears.wait_orca("the episode list again", 10, lambda said: "Kern.punkto 124" in said)
    orca_fields.program_language(ears, "ja")

    # i: the episode's notes, read line by line; Esc: the same line again.
    ears.start()
    press("i")
    ears.wait_orca("the notes' first line", 10, lambda said: "Kern.punkto 124" in said)
    log(f"i: Orca said {ears.orca()}")
    ears.start()
    press("Down")
    ears.wait_orca("the notes' second line", 10, lambda said: "2025-04-12(土)" in said and "1:15:01" in said)
    log(f"Down: Orca said {ears.orca()}")
    ears.start()
    press("Down")
    press("Down")
    ears.wait_orca("the notes themselves", 10, lambda said: "Pri la kongresoj de la jaro." in said)
    log(f"Down, Down: Orca said {ears.orca()}")
    ears.start()
    press("Escape")
    ears.wait_orca("the episode's line again", 10, lambda said: "2025-04-12(土) Kern.punkto 124" in said)
    log(f"Esc: Orca said {ears.orca()}")

    # Alt+R, then Alt+M: Orca reads the saved episode on the saved-file screen.
    ears.start()
    e2e.type_keys(e2e.PODCASTS_TITLE, "alt+r")
    ears.wait_orca("the main window again", 15, lambda said: f"{e2e.WINDOW_TITLE} frame" in said)
    ears.start()
    e2e.type_keys(e2e.WINDOW_TITLE, "alt+m")
    ears.wait_orca("the saved episode's line", 15, lambda said: e2e.FILE_LIST in said and e2e.KERN_AUDIO_NAME in said)
    log(f"Alt+R, Alt+M: Orca said {ears.orca()}")


def run(args, folder, processes):
    session, feeds = start_with_podcasts(args, folder, processes, mes=3)
    try:
        run_with_orca(session, folder, check)
    finally:
        feeds.close()
        session.close()


if __name__ == "__main__":
    sys.exit(e2e.run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-orca-podcasts-"))
