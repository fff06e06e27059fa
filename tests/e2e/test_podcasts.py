#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of Tolvanir's podcast screen through the accessibility bus.

The default subscriptions are real https addresses; a secure feed host on
127.0.0.1 stands for all six hosts, reached through the hosts file's
[connect] section with a CA made for the run. On the first start the test
presses Alt+P, reads the default shows, hears the refresh end and the dead
feeds named in one announcement, picks Kern.punkto, reads its episodes newest
first, presses Enter (download mode 2), finds the file byte for byte in the
download folder and the line marked "*", comes back with Alt+R and finds the
file on the saved-file screen.

usage: test_podcasts.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_frame as e2e  # noqa: E402
from e2e_frame import TestFailure, log, wait_until  # noqa: E402

WHOLE_TEST_SECONDS = 150
NOTES_TITLE = "tolvanir\u3000内容"
# The two episodes the later Kern.punkto feed adds, newest first.
LATER_LINES = ["2025-04-26(土) Kern.punkto 126 \u2013 Vojaĝoj\u30000:45:00",
               "2025-04-19(土) Kern.punkto 125 \u2013 Cerbo kaj lingvoj\u30000:52:10"]


def start_with_podcasts(args, folder, processes, mes, language=None):
    """A session whose hosts file sends the default subscriptions' hosts to
    a secure feed host of the run; the program trusts that host's CA only
    through CURL_CA_BUNDLE. `language` as Session takes it."""
    session = e2e.Session(args, folder, processes, mes=mes, download_mode=2, language=language)
    feeds = e2e.serve_podcasts(folder, session.fixtures)
    with open(session.hosts_file, "a", encoding="utf-8") as f:
        f.write("\n" + "\n".join(feeds.connect_section()) + "\n")
    session.env["CURL_CA_BUNDLE"] = feeds.ca_file
    return session, feeds


def find_window(bus, running, title):
    def probe():
        running()
        for w in bus.windows():
            if w.getRole() == bus.pyatspi.ROLE_FRAME and w.name == title and bus.showing(w):
                return w
        return None
    return wait_until(f"the window {title!r}", 15, probe)


def find_list(bus, window, name):
    p = bus.pyatspi

    def probe():
        found = [acc for acc in bus.descendants(window, skip_inside=(p.ROLE_LIST, p.ROLE_MENU_BAR))
                 if acc.getRole() in (p.ROLE_LIST, p.ROLE_LIST_BOX) and acc.name == name]
        return found[0] if found else None
    return wait_until(f"the list {name!r}", 10, probe)


def lines(bus, acc):
    return [c.name for c in bus.children(acc)]


def check(session, feeds, bus, program):
    def running():
        if program.poll() is not None:
            raise TestFailure(f"the program ended with status {program.returncode}")
        return True

    e2e.wait_for_main_window(bus, program)
    log("the main window is showing")

    # Alt+P: the podcast screen with the default shows, at once.
    e2e.type_keys(e2e.WINDOW_TITLE, "alt+p")
    window = find_window(bus, running, e2e.PODCASTS_TITLE)
    if bus.main_window() and bus.showing(bus.main_window()):
        raise TestFailure("the main window still shows beside the podcast screen")
    shows = find_list(bus, window, e2e.SHOW_LIST)
    titles = wait_until("the six default shows", 10, lambda: len(lines(bus, shows)) == 6 and lines(bus, shows))
    wanted = ["Pola Retradio", "Varsovia Vento", "Kern.punkto", "Movada Vidpunkto", "Esperanta Retradio",
              "Radio Vatikana"]
    if [t.split("\u3000")[0] for t in titles] != wanted:
        raise TestFailure(f"the show list reads {titles}")
    log(f"Alt+P: the show list reads {titles}")

    # The refresh: its start and end spoken, the dead feeds in one announcement.
    said = wait_until("the refresh's end", 40,
                      lambda: running() and any(t.startswith("更新完了") for t in session.speech.texts("tolvanir"))
                      and session.speech.texts("tolvanir"))
    if "更新開始" not in said:
        raise TestFailure(f"no 更新開始 among {said}")
    if "更新完了\u3000新しいエピソード 4 件" not in said:
        raise TestFailure(f"the refresh's end reads {said}")
    failures = wait_until("the failure announcement", 10,
                          lambda: [t for t in session.speech.texts("tolvanir") if t.startswith("更新できなかった番組")])
    if len(failures) != 1 or not all(name + ": " in failures[0] for name in e2e.DEAD_SHOWS):
        raise TestFailure(f"the failed feeds were told as {failures}")
    log(f"heard {failures[0]!r}")
    kern_line = wait_until("Kern.punkto's line with its episodes", 10,
                           lambda: [t for t in lines(bus, shows) if t.startswith("Kern.punkto\u30003件")])
    log(f"the show list reads {kern_line[0]!r}")

    # Kern.punkto: Down twice, Right into its episodes, newest first.
    e2e.type_keys(e2e.PODCASTS_TITLE, "Down", "Down", "Right")
    episodes = find_list(bus, window, e2e.EPISODE_LIST)
    wait_until("the focus in the episode list", 10,
               lambda: running() and bus.has(episodes, bus.pyatspi.STATE_FOCUSED))
    # A show's first reading: only its newest episode is new.
    first_lines = ["新 " + e2e.KERN_LINES[0]] + e2e.KERN_LINES[1:]
    read = wait_until("Kern.punkto's episodes", 10, lambda: lines(bus, episodes) == first_lines and lines(bus, episodes))
    log(f"the episode list reads {read}")

    # Enter: the newest episode into the download folder, marked "*".
    heard = len(session.speech.texts("tolvanir"))
    e2e.type_keys(e2e.PODCASTS_TITLE, "Return")
    wait_until("the download's end", 30, lambda: running() and "保存終了。再生を行います。" in session.speech.texts("tolvanir")[heard:])
    said = session.speech.texts("tolvanir")[heard:]
    if said[0] != "ダウンロード開始":
        raise TestFailure(f"the download was told as {said}")
    saved = os.path.join(session.radio, e2e.KERN_AUDIO_NAME)
    with open(saved, "rb") as f:
        if f.read() != e2e.KERN_AUDIO:
            raise TestFailure(f"{saved} differs from what the host served")
    wait_until("the saved mark", 10, lambda: lines(bus, episodes)[0] == e2e.KERN_LINES[0] + "*")
    log(f"Enter saved {e2e.KERN_AUDIO_NAME} byte for byte; the line reads {lines(bus, episodes)[0]!r}")

    # F1: where the focus is and the episode's whole line.
    heard = len(session.speech.texts("tolvanir"))
    e2e.type_keys(e2e.PODCASTS_TITLE, "F1")
    report = wait_until("the F1 report", 10, lambda: session.speech.texts("tolvanir")[heard:])[0]
    # Speech hears the report's line break as one "\n".
    if report.replace("\r\n", "\n") != "フォーカスはエピソードリスト\n" + e2e.KERN_LINES[0] + "*":
        raise TestFailure(f"F1 said {report!r}")
    log(f"F1 said {report!r}")

    check_library(session, feeds, bus, window, shows, episodes, running)

    # Alt+R: the main window again; Alt+M: the episode among the saved files.
    e2e.type_keys(e2e.PODCASTS_TITLE, "alt+r")
    wait_until("the main window again", 15, lambda: running() and bus.showing(bus.main_window()))
    e2e.type_keys(e2e.WINDOW_TITLE, "alt+m")
    files_window = find_window(bus, running, e2e.FILES_TITLE)
    files = find_list(bus, files_window, e2e.FILE_LIST)
    wait_until(f"{e2e.KERN_AUDIO_NAME} on the saved-file screen", 10,
               lambda: any(t.startswith(e2e.KERN_AUDIO_NAME + " ") for t in lines(bus, files)))
    log(f"the saved-file screen lists {e2e.KERN_AUDIO_NAME}")


def holds_focus(bus, acc):
    """The list, or one of its lines, has the focus."""
    focused = bus.pyatspi.STATE_FOCUSED
    return bus.has(acc, focused) or any(bus.has(c, focused) for c in bus.children(acc))


def find_dialog(bus, running, title):
    def probe():
        running()
        for w in bus.windows():
            if w.getRole() == bus.pyatspi.ROLE_DIALOG and w.name == title and bus.showing(w):
                return w
        return None
    return wait_until(f"the dialog {title!r}", 15, probe)


def text_of(bus, window, name):
    """The whole text of the text control of that name in the window."""
    p = bus.pyatspi

    def probe():
        found = [acc for acc in bus.descendants(window) if acc.getRole() == p.ROLE_TEXT and acc.name == name]
        return found[0] if found else None
    control = wait_until(f"the text {name!r}", 10, probe)
    text = control.queryText()
    return control, text.getText(0, text.characterCount)


def check_library(session, feeds, bus, window, shows, episodes, running):
    """Alt+U: two new episodes, 新着 2; "i": the notes and chapters; Esc:
    back on the same line; Ctrl+F "cerbo": the episode found."""
    with open(os.path.join(session.fixtures, "podcasts", "kern-punkto-later.xml"), "rb") as f:
        feeds.routes[("kern.punkto.info", "/feed/mp3/")] = (200, f.read(), "application/rss+xml; charset=UTF-8")
    heard = len(session.speech.texts("tolvanir"))
    e2e.type_keys(e2e.PODCASTS_TITLE, "alt+u")
    wait_until("the refresh's end", 30, lambda: running() and "更新完了\u3000新しいエピソード 2 件"
               in session.speech.texts("tolvanir")[heard:])
    show_line = "Kern.punkto\u30005件\u3000新着 2\u3000最新 2025-04-26(土)"
    wait_until("新着 2 in Kern.punkto's line", 10, lambda: show_line in lines(bus, shows))
    new_lines = ["新 " + LATER_LINES[0], "新 " + LATER_LINES[1], e2e.KERN_LINES[0] + "*"] + e2e.KERN_LINES[1:]
    wait_until("the new episodes in the list", 10, lambda: lines(bus, episodes) == new_lines)
    log(f"Alt+U: the show line reads {show_line!r}, the episodes {lines(bus, episodes)}")

    # Home, Down: Kern.punkto 125; "i": its notes, read line by line.
    e2e.type_keys(e2e.PODCASTS_TITLE, "Home", "Down", "i")
    notes_window = find_dialog(bus, running, NOTES_TITLE)
    control, text = text_of(bus, notes_window, "内容")
    wanted = ("Kern.punkto 125 \u2013 Cerbo kaj lingvoj\n2025-04-19(土)\u30000:52:10\n\n"
              "Kiel la cerbo lernas lingvojn?\n\nGasto: d-ro Petro Ŝanĝo.\n\nLegu ankaŭ la artikolon.\n\n"
              "チャプター\n0:00:00\u3000Enkonduko\n0:03:20\u3000Intervjuo\n0:41:05\u3000Fino\n\n"
              "リンク\nhttps://kern.punkto.info/2025/04/19/kp-125/\nhttps://kern.punkto.info/cerbo/")
    if text != wanted:
        raise TestFailure(f"the notes read {text!r}")
    wait_until("the focus in the notes", 10, lambda: bus.has(control, bus.pyatspi.STATE_FOCUSED))
    log("i: the notes, the chapters and the links, the focus in them")
    e2e.type_keys(NOTES_TITLE, "Escape")
    wait_until("the episode list focused again", 10, lambda: running() and holds_focus(bus, episodes))
    selected = [c.name for c in bus.children(episodes) if bus.has(c, bus.pyatspi.STATE_SELECTED)]
    if selected != ["新 " + LATER_LINES[1]]:
        raise TestFailure(f"after Esc the selected line is {selected}")
    log(f"Esc: back on {selected[0]!r}")

    # Ctrl+F "cerbo": every show's episodes searched, the show's name in front.
    e2e.type_keys(e2e.PODCASTS_TITLE, "ctrl+f")
    find_dialog(bus, running, "検索")
    e2e.type_keys("検索", "c", "e", "r", "b", "o", "Return")
    results = find_list(bus, window, "検索結果")
    found = wait_until("the search results", 10, lambda: lines(bus, results))
    if found != ["Kern.punkto\u3000新 " + LATER_LINES[1]]:
        raise TestFailure(f"Ctrl+F cerbo found {found}")
    wait_until("the focus in the results", 10, lambda: holds_focus(bus, results))
    e2e.type_keys(e2e.PODCASTS_TITLE, "Escape")
    wait_until("the episode list again", 10, lambda: running() and holds_focus(bus, episodes))
    log(f"Ctrl+F cerbo: {found}; Esc: the episode list again")


def run(args, folder, processes):
    session, feeds = start_with_podcasts(args, folder, processes, mes=3)
    try:
        program = session.start_program()
        bus = e2e.Bus(program.pid)
        try:
            check(session, feeds, bus, program)
        except BaseException:
            e2e.report_failure(bus, program, session.program_log, session.web)
            with feeds.lock:
                print("---- secure feed host ----\n" + "\n".join(feeds.requests), flush=True)
            raise
    finally:
        feeds.close()
        session.close()


if __name__ == "__main__":
    sys.exit(e2e.run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-e2e-podcasts-"))
