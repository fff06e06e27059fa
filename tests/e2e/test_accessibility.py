#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of Tolvanir through the accessibility bus (AT-SPI).

The real program runs on its own X display (Xvfb) with its own session bus
and accessibility bus, against a fixture web served on 127.0.0.1. The test
reaches the program only as a screen reader would: it finds the window and
its controls by their accessible names, presses buttons through the Action
interface, answers message boxes through their OK buttons and reads the date
lists' entries from their accessible children. The saved-file screen is
reached by typing its keys (xdotool) into the window that has the focus: Alt+M
opens it, its file list is read, a file is deleted through the question box,
and Alt+R goes back to the main window, where F1 reports the date list that
has the focus again, spoken through the speech service stand-in.

usage: test_accessibility.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_frame import (  # noqa: E402
    answer_exit_box, still_running, wait_for_main_window,
    BUILD_BUTTON, EXIT_BUTTON, FILE_LIST, FILES_TITLE, LIST_DONE_TEXT, PAGE_ERROR_TEXT,
    RESERVE_BUTTON, SAVED_FILE_TO_DELETE, STATION_NAMES, WINDOW_TITLE, Bus, Session, TestFailure, describe,
    file_line, log, page_failure, report_failure, run_test, type_keys, wait_until)

WHOLE_TEST_SECONDS = 100          # everything, set-up and clean-up included


def run(args, folder, processes):
    session = Session(args, folder, processes, mes=3)
    try:
        program = session.start_program()
        bus = Bus(program.pid)
        try:
            check_program(bus, program, session.web, session.expected, getattr(args, "dump", False), session.radio,
                          session.saved_names, session.speech)
        except BaseException:
            report_failure(bus, program, session.program_log, session.web)
            raise
    finally:
        session.close()


def check_files_screen(bus, running, radio, saved_names, date_lists):
    """Opens the saved-file screen with Alt+M, reads its file list, deletes a
    file through its question box and comes back with Alt+R."""
    type_keys(WINDOW_TITLE, "alt+m")

    def files_window():
        running()
        for w in bus.windows():
            if w.getRole() == bus.pyatspi.ROLE_FRAME and w.name == FILES_TITLE and bus.showing(w):
                return w
        return None

    window = wait_until(f"the window {FILES_TITLE!r}", 15, files_window)
    log(f"Alt+M showed {window.name!r}")
    p = bus.pyatspi

    def file_list():
        found = [acc for acc in bus.descendants(window, skip_inside=(p.ROLE_LIST, p.ROLE_MENU_BAR))
                 if acc.getRole() in (p.ROLE_LIST, p.ROLE_LIST_BOX) and acc.name == FILE_LIST]
        return found[0] if found else None

    files = wait_until(f"the list {FILE_LIST!r}", 10, file_list)
    want = [file_line(n) for n in saved_names if n.lower().endswith(".mp3")]
    lines = wait_until("the file list's lines", 10,
                       lambda: [c.name for c in bus.children(files)] == want and want)
    log(f"the file list reads {len(lines)} lines, newest first")

    # Down to the second line, Alt+D, Yes in the question box.
    index = saved_names.index(SAVED_FILE_TO_DELETE)
    type_keys(FILES_TITLE, *(["Down"] * index), "alt+d")
    box = wait_until("the delete question", 10, lambda: running() and bus.open_boxes())[0]
    question = bus.box_text(box)
    if not any(SAVED_FILE_TO_DELETE + "を削除しますか" in t for t in question):
        raise TestFailure(f"the delete question reads {question}")
    yes = [b for b in bus.descendants(box) if b.getRole() == p.ROLE_PUSH_BUTTON
           and ("Yes" in b.name or "はい" in b.name)]
    if not yes:
        raise TestFailure(f"the delete question has no Yes button: {question}")
    bus.press(yes[0])
    log(f"answered Yes to {question}")
    want.remove(file_line(SAVED_FILE_TO_DELETE))
    wait_until("the file list without the deleted file", 10,
               lambda: [c.name for c in bus.children(files)] == want)
    if os.path.exists(os.path.join(radio, SAVED_FILE_TO_DELETE)):
        raise TestFailure(f"{SAVED_FILE_TO_DELETE} is still in the download folder")
    log(f"{SAVED_FILE_TO_DELETE} deleted; {len(want)} lines left")

    # Back to the main window, where the Polish entry lost its saved mark.
    type_keys(FILES_TITLE, "alt+r")
    wait_until("the main window again", 15,
               lambda: running() and bus.main_window() and bus.showing(bus.main_window()) and not files_window())
    polish = [c.name for c in bus.children(date_lists[1])]
    if not polish or polish[0] != "2013-03-12(火)":
        raise TestFailure(f"the Polish list reads {polish} after the deletion")
    log("Alt+R brought the main window back; the deleted broadcast lost its mark")


def focus_date_list(bus, running, date_lists, station, letter):
    """Moves the focus to a station's date list through the focus menu
    (Alt+F and the station's letter), as a user does."""
    type_keys(WINDOW_TITLE, "alt+f", letter)
    wait_until(f"the focus in {STATION_NAMES[station]}'s date list", 10,
               lambda: running() and bus.has(date_lists[station], bus.pyatspi.STATE_FOCUSED))
    log(f"Alt+F, {letter.upper()}: the focus is in {STATION_NAMES[station]}'s date list")


def check_f1_after_return(bus, running, speech, date_lists, station):
    """Back from the saved-file screen, F1 reports the date list that has the
    focus again, not the screen's file list read as station 0's list, and
    leaves the focus where it is."""
    wait_until(f"the focus back in {STATION_NAMES[station]}'s date list", 10,
               lambda: running() and bus.has(date_lists[station], bus.pyatspi.STATE_FOCUSED))
    heard = len(speech.texts("tolvanir"))
    type_keys(WINDOW_TITLE, "F1")
    said = wait_until("the F1 report spoken", 10,
                      lambda: running() and speech.texts("tolvanir")[heard:])
    report = said[0]
    if not report.startswith(STATION_NAMES[station]) or STATION_NAMES[0] in report:
        raise TestFailure(f"F1 after the saved-file screen said {said}, not {STATION_NAMES[station]}'s list")
    if bus.has(date_lists[0], bus.pyatspi.STATE_FOCUSED) or \
            not bus.has(date_lists[station], bus.pyatspi.STATE_FOCUSED):
        raise TestFailure(f"F1 moved the focus away from {STATION_NAMES[station]}'s date list")
    log(f"F1 after the saved-file screen said {report!r}; the focus stayed")


def check_program(bus, program, web, expected, dump=False, radio=None, saved_names=(), speech=None):
    def running():
        return still_running(program)

    # The application and its window, by name.
    window = wait_for_main_window(bus, program)
    log(f"found the window {window.name!r} of application {bus.app.name!r}")

    def find_controls():
        lists, buttons = bus.controls(window)
        if all(len(lists.get(n, [])) == 1 for n in STATION_NAMES) and \
                all(buttons.get(n) for n in (BUILD_BUTTON, EXIT_BUTTON, RESERVE_BUTTON)):
            return lists, buttons
        return None

    try:
        lists, buttons = wait_until("the fourteen date lists and the buttons", 15, find_controls)
    except TestFailure:
        lists, buttons = bus.controls(window)
        missing = [n for n in STATION_NAMES if len(lists.get(n, [])) != 1]
        missing += [n for n in (BUILD_BUTTON, EXIT_BUTTON, RESERVE_BUTTON) if not buttons.get(n)]
        raise TestFailure(f"not found by accessible name (or not unique): {missing}; "
                          f"lists seen: {sorted(lists)}; buttons seen: {sorted(buttons)}")
    date_lists = [lists[n][0] for n in STATION_NAMES]
    build = buttons[BUILD_BUTTON][0]
    exit_button = buttons[EXIT_BUTTON][0]

    def showing_button(name):
        shown = [b for b in buttons.get(name, []) if bus.showing(b)]
        return shown[0] if shown else None

    # Before a run: every list disabled, the build button there, no reserve button.
    enabled_before = [STATION_NAMES[s] for s, acc in enumerate(date_lists) if not bus.disabled(acc)]
    if enabled_before:
        raise TestFailure(f"date lists enabled before any run: {enabled_before}")
    if not (bus.showing(build) and bus.enabled(build)):
        raise TestFailure(f"the build button is not usable: {describe(build)}")
    if showing_button(RESERVE_BUTTON):
        raise TestFailure(f"{RESERVE_BUTTON!r} shows before any run")
    log("fourteen date lists found, all disabled; pressing the build button")
    if dump:
        print("\n".join(bus.dump()), flush=True)

    # The run: press, answer every message box, wait for the lists.
    bus.press(build)
    answered = []
    wanted = sorted(expected)

    def run_finished():
        running()
        for box in bus.open_boxes():
            what = describe(box)
            text = bus.answer_box(box)
            answered.append(text)
            log(f"answered the message box {what}: {text}")
        if bus.open_boxes():
            return False
        if not all(bus.enabled(date_lists[s]) for s in wanted):
            return False
        return bool(showing_button(RESERVE_BUTTON))

    wait_until("the date lists to be filled and enabled", 60, run_finished, interval=0.1)
    log(f"lists built; {len(answered)} message boxes answered")
    if not answered:
        raise TestFailure("no message box appeared, though pages without a route answer 404")
    # Each names its station and host, then the reason.
    wrong = [t for t in answered if not page_failure(t) or page_failure(t)[2] != PAGE_ERROR_TEXT
             or not page_failure(t)[1].startswith("127.0.0.1:")]
    if wrong:
        raise TestFailure(f"message boxes other than a station, its host and {PAGE_ERROR_TEXT!r} during the run: "
                          f"{wrong}")
    with web.lock:
        failed_pages = sum(1 for r in web.requests if r.endswith(" 404"))
    if failed_pages != len(answered):
        raise TestFailure(f"{failed_pages} pages answered 404 but {len(answered)} message boxes appeared")

    # The entries, read from the lists' children.
    mismatches = []
    for s, acc in enumerate(date_lists):
        names = [child.name for child in bus.children(acc)]
        want = expected.get(s, [])
        if names != want:
            mismatches.append(f"{STATION_NAMES[s]}: read {names}, expected {want}")
        elif s in expected:
            log(f"{STATION_NAMES[s]}: {len(names)} entries as expected")
        if s not in expected and s != 0 and not bus.disabled(acc):
            mismatches.append(f"{STATION_NAMES[s]} is enabled without entries")
    if mismatches:
        raise TestFailure("date lists differ:\n  " + "\n  ".join(mismatches))

    # The build button gave its place to the reserve button.
    _, buttons = bus.controls(window)
    if showing_button(BUILD_BUTTON):
        raise TestFailure(f"the build button still shows after the run: {describe(build)}")
    if not showing_button(RESERVE_BUTTON):
        raise TestFailure(f"{RESERVE_BUTTON!r} does not show after the run")
    log(f"build button gone, {RESERVE_BUTTON!r} showing")
    if speech is not None:
        spoken = wait_until(f"{LIST_DONE_TEXT!r} spoken", 10,
                            lambda: LIST_DONE_TEXT in speech.texts("tolvanir") and speech.texts("tolvanir"))
        log(f"the program spoke {spoken} through the speech service")
    if dump:
        print("\n".join(bus.dump()), flush=True)

    if radio and SAVED_FILE_TO_DELETE in saved_names:
        focus_date_list(bus, running, date_lists, 1, "p")
        check_files_screen(bus, running, radio, list(saved_names), date_lists)
        if speech is not None:
            check_f1_after_return(bus, running, speech, date_lists, 1)

    # Exit through the exit button and its message box.
    bus.press(exit_button)
    answer_exit_box(bus, program, "the exit button")


if __name__ == "__main__":
    sys.exit(run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-e2e-", dump_option=True))
