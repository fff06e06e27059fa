#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the list building run with no station reachable.

The real program runs on the e2e frame's display and buses (e2e_frame.py),
with spoken announcements, and every host of the hosts file leads to a port
on 127.0.0.1 that refuses connections: the web as most of the stations left
it. Through the accessibility bus and keys typed with xdotool, as a user of a
screen reader:

  Alt+L: one message box per page, each naming its station, its host and the
      reason, one at a time; then "リストが作成できません", and the program
      says which stations could not be reached at all and where they can be
      left out;
  Alt+S, E, then Space and Down over the fourteen stations: every station is
      left out, in one go, and each is said; their buttons are disabled, the
      settings file keeps the choice;
  Alt+F, K, F1 on the disabled item of Radio Habana Cuba: the program says
      that the station is not read;
  Alt+L again: no box but "リストが作成できません", nothing is asked of any
      host, and no station is named as unreachable;
  Alt+X: "終了します", the program ends.

usage: test_dead_stations.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import socket
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_frame import (  # noqa: E402
    answer_exit_box, still_running, wait_for_main_window,
    STATION_MENU_NAMES, WINDOW_TITLE, Bus, Session, TestFailure, host_keys, log, page_failure,
    report_failure, run_test, type_keys, wait_until, xdotool)

WHOLE_TEST_SECONDS = 120
NOTHING_FOUND = "リストが作成できません"
REFUSED = "接続が拒否されました"
UNREACHED_START = "ページを一つも読み込めなかった放送局："
LEFT_OUT = "この放送局は読み込みません"
STATION_BUTTONS = ["中国国際放送", "ﾎﾟｰﾗﾝﾄﾞ", "３ZZZ", "Boa Nova ", "ﾊﾞﾁｶﾝ", "ｷｭｰﾊﾞ", "Esp Retradio",
                   "Radio Verda", "Varsovia Vento", "Radio Esperanto", "Radio Aktiva", "Vocxoj el Japanio",
                   "Radio Cxerizo", "さくら教育"]


def refusing_port():
    """A port on 127.0.0.1 that is bound and never listens: every connection
    to it is refused at once. The socket is kept for the whole test."""
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.bind(("127.0.0.1", 0))
    return sock


def write_dead_hosts(session, port):
    keys, whole = host_keys(session.fixtures)
    lines = ["[hosts]"]
    for key in keys:
        lines.append(f"{key}=http://127.0.0.1:{port}/x" if key in whole else f"{key}=127.0.0.1:{port}")
    lines += ["[network]", "page_timeout=10", ""]
    with open(session.hosts_file, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def run(args, folder, processes):
    session = Session(args, folder, processes, mes=3)
    dead = refusing_port()
    try:
        write_dead_hosts(session, dead.getsockname()[1])
        program = session.start_program()
        bus = Bus(program.pid)
        try:
            check(session, bus, program, dead.getsockname()[1])
        except BaseException:
            report_failure(bus, program, session.program_log, session.web)
            raise
    finally:
        dead.close()
        session.close()


def build_and_answer(bus, running):
    """Alt+L, then every message box answered as it comes, until the run's
    own last box; returns the texts of the boxes in order."""
    type_keys(WINDOW_TITLE, "alt+l")
    answered = []

    def ended():
        running()
        boxes = bus.open_boxes()
        if len(boxes) > 1:
            raise TestFailure(f"{len(boxes)} message boxes open at once")
        for box in boxes:
            answered.append(bus.answer_box(box))
        return answered and NOTHING_FOUND in answered[-1]

    wait_until(f"the run to end with {NOTHING_FOUND!r}", 60, ended, interval=0.1)
    return answered


def check_failure_boxes(answered, port):
    pages = answered[:-1]
    stations = set()
    for text in pages:
        failure = page_failure(text)
        if failure is None:
            raise TestFailure(f"a box that names no station, host and reason: {text}")
        station, host, reason = failure
        if host != f"127.0.0.1:{port}" or reason != REFUSED:
            raise TestFailure(f"the box of {STATION_MENU_NAMES[station]} reads {text}")
        stations.add(station)
    if stations != set(range(14)):
        missing = [STATION_MENU_NAMES[s] for s in range(14) if s not in stations]
        raise TestFailure(f"no box named {missing}")
    log(f"{len(pages)} boxes, one per page, each naming its station, '127.0.0.1:{port}' and {REFUSED!r}; "
        f"then {NOTHING_FOUND!r}")


def press(*keys):
    """Types keys into whatever has the keyboard focus: an open menu."""
    code, _ = xdotool("key", "--clearmodifiers", *keys)
    if code != 0:
        raise TestFailure(f"xdotool could not type {keys}")


def menu_item(bus, name, state):
    """The item of that name in the main window's menus once it shows with
    the state asked for; None before."""
    p = bus.pyatspi
    window = bus.main_window()
    bars = [acc for acc in bus.children(window) if acc.getRole() == p.ROLE_MENU_BAR] if window else []
    for bar in bars:
        for acc in bus.descendants(bar):
            if acc.name == name and bus.showing(acc) and bus.has(acc, state):
                return acc
    return None


def open_menu(bus, running, keys, item):
    """Types keys into the main window, then waits until the menu item they
    lead to shows and has the focus, so that no later key reaches the window
    instead of the menu."""
    type_keys(WINDOW_TITLE, *keys[:1])
    for key in keys[1:]:
        press(key)
    wait_until(f"the menu item {item!r} focused", 10,
               lambda: running() and menu_item(bus, item, bus.pyatspi.STATE_FOCUSED))


def leave_out_every_station(bus, running, session):
    """Alt+S, E opens 放送局の選択 on its first station; Space switches each
    and leaves the menu open, Down moves on."""
    open_menu(bus, running, ["alt+s"], "ﾀﾞｳﾝﾛｰﾄﾞ設定")
    press("e")
    wait_until("中国国際放送(C) focused in 放送局の選択", 10,
               lambda: running() and menu_item(bus, "中国国際放送(C)", bus.pyatspi.STATE_FOCUSED))
    keys = []
    for _ in range(14):
        keys += ["space", "Down"]
    press(*keys)
    settings = os.path.join(session.folder, "config", "tolvanir.ini")
    wanted = "skip_stations=" + ",".join(str(s) for s in range(14))

    def kept():
        running()
        with open(settings, encoding="utf-8") as f:
            return wanted in f.read()

    wait_until(f"{wanted!r} in the settings file", 10, kept)
    press("Escape", "Escape", "Escape")
    said = [t for t in session.speech.texts("tolvanir") if t.endswith("は読み込みません")]
    if said != [name + "は読み込みません" for name in STATION_MENU_NAMES]:
        raise TestFailure(f"switching the stations said {said}")
    window = bus.main_window()
    _, buttons = bus.controls(window)
    usable = [name for name in STATION_BUTTONS if any(bus.enabled(b) for b in buttons.get(name, []))]
    if usable:
        raise TestFailure(f"station buttons still enabled after every station was left out: {usable}")
    missing = [name for name in STATION_BUTTONS if not buttons.get(name)]
    if missing:
        raise TestFailure(f"station buttons gone from the window: {missing}")
    log(f"Alt+S, E, Space and Down fourteen times: each station said, {wanted!r} kept; "
        "every station button disabled")


def check_f1_on_menu_item(bus, running, speech):
    open_menu(bus, running, ["alt+f"], "中国国際放送(C)")
    press("k")
    wait_until("ｷｭｰﾊﾞ放送(K) focused, though disabled", 10,
               lambda: running() and menu_item(bus, "ｷｭｰﾊﾞ放送(K)", bus.pyatspi.STATE_FOCUSED))
    heard = len(speech.texts("tolvanir"))
    press("F1")
    said = wait_until("F1 on the focus menu's item spoken", 10,
                      lambda: running() and speech.texts("tolvanir")[heard:])
    press("Escape", "Escape")
    if not (said[0].startswith("ｷｭｰﾊﾞ放送") and LEFT_OUT in said[0]):
        raise TestFailure(f"F1 on ｷｭｰﾊﾞ放送's item said {said}")
    log(f"Alt+F, K, F1: {said[0]!r}")


def check(session, bus, program, port):
    def running():
        return still_running(program)

    wait_for_main_window(bus, program)
    speech = session.speech

    answered = build_and_answer(bus, running)
    check_failure_boxes(answered, port)
    told = wait_until("the unreachable stations told", 10,
                      lambda: running() and [t for t in speech.texts("tolvanir") if t.startswith(UNREACHED_START)])
    named = [name for name in STATION_MENU_NAMES if name in told[0]]
    if len(told) != 1 or len(named) != 14 or "放送局の選択" not in told[0]:
        raise TestFailure(f"after the run the program said {told}")
    log(f"the program said once: {told[0]!r}")

    leave_out_every_station(bus, running, session)
    check_f1_on_menu_item(bus, running, speech)

    heard = len(speech.texts("tolvanir"))
    answered = build_and_answer(bus, running)
    if answered != [[NOTHING_FOUND]] and not (len(answered) == 1 and NOTHING_FOUND in answered[0]):
        raise TestFailure(f"with every station left out, Alt+L showed {answered}")
    time.sleep(0.5)
    later = speech.texts("tolvanir")[heard:]
    if any(t.startswith(UNREACHED_START) for t in later):
        raise TestFailure(f"a run that read no station still named unreachable stations: {later}")
    log(f"every station left out: Alt+L showed only {NOTHING_FOUND!r}; the program said {later}")

    type_keys(WINDOW_TITLE, "alt+x")
    answer_exit_box(bus, program, "Alt+X")


if __name__ == "__main__":
    sys.exit(run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-e2e-dead-"))
