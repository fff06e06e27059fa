#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of Tolvanir in Esperanto with Orca in the loop.

The settings file keeps Esperanto as the language chosen (gengo=eo); Orca
runs against the real program and its speech, with the program's own spoken
announcements, goes to the speech service stand-in. The listener's usual
road, heard in Esperanto: the main window; the lists built by the build
button's Esperanto access key, each failure box read; the focus menu opened
and a station reached by its Esperanto letter; the station choice, a station
heard "not checked" and "checked"; F1 on its date list; the podcast screen
by its Esperanto access key, the show list, Kern.punkto's episodes with
their Esperanto dates, the newest saved by Enter, its path in the URL box;
the search words typed; the exit. Nothing heard may hold a Japanese
character; every field is heard whole; the program's own words reach the
speech service as Esperanto.

The Esperanto texts expected are the program's own, read from its
catalogues (translations/*_eo.ts) by their Japanese source text: a text not
yet translated there fails the test and is named.

usage: test_orca_esperanto.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import glob
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_frame as e2e  # noqa: E402
import orca_fields  # noqa: E402
from e2e_frame import TestFailure, log, wait_until  # noqa: E402
from test_orca import answer_boxes, press, run_with_orca  # noqa: E402
from test_podcasts import start_with_podcasts  # noqa: E402

WHOLE_TEST_SECONDS = 300
URL_TYPED = "https://example.org/abc"
SEARCH_TYPED = "kongreso cxe Kern.punkto"
STATION = 5  # reached through the focus menu; its list has entries
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")


class Catalogue:
    """The Esperanto of the program's texts, by their Japanese source."""

    def __init__(self, fixtures):
        root = os.path.dirname(os.path.dirname(os.path.abspath(fixtures)))
        self.texts = {}
        self.by_context = {}
        for path in sorted(glob.glob(os.path.join(root, "translations", "*_eo.ts"))):
            for context in ET.parse(path).iter("context"):
                name = context.findtext("name", "")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                        continue
                    forms = [f.text for f in translation.findall("numerusform")]
                    text = forms[-1] if forms else translation.text
                    if text:
                        source = message.findtext("source")
                        self.texts.setdefault(source, text)
                        self.by_context.setdefault(source, []).append((name, text))

    def __call__(self, source, near=""):
        """The Esperanto of a source text; where windows translate it
        differently, the one whose context names `near`."""
        if source not in self.texts:
            raise TestFailure(f"the catalogues have no Esperanto for {source!r} yet")
        for context, text in self.by_context.get(source, []):
            if near and near in context:
                return text
        return self.texts[source]

    def shown(self, source):
        """The text as a screen reader gets it: the access key's mark gone,
        and a Japanese-style "(&K)" at the end too."""
        return re.sub(r"\s*\(&.\)$", "", self(source)).replace("&", "").strip()

    def key(self, source, near=""):
        """The access key of a caption: the letter after its '&'."""
        found = re.search(r"&(\w)", self(source, near))
        if not found:
            raise TestFailure(f"the Esperanto of {source!r} has no access key: {self(source, near)!r}")
        return found.group(1).lower()


def xdotool_key(letter):
    """xdotool's name for a letter: Esperanto's accented ones by keysym."""
    names = {"ĉ": "ccircumflex", "ĝ": "gcircumflex", "ĥ": "hcircumflex", "ĵ": "jcircumflex",
             "ŝ": "scircumflex", "ŭ": "ubreve"}
    return names.get(letter, letter)


def no_japanese(where, texts):
    found = [t for t in texts if JAPANESE.search(t)]
    if found:
        raise TestFailure(f"Japanese heard {where}: {found}")


def make_check(eo):
    def check(session, bus, ears):
        program = session.program

        def running():
            if program.poll() is not None:
                raise TestFailure(f"tolvanir ended early with status {program.returncode}")
            return True

        def heard_in_esperanto(where):
            no_japanese(where, ears.orca() + ears.program())

        e2e.wait_for_main_window(bus, program)
        ears.start()
        wait_until("the keyboard focus in the main window", 10, lambda: e2e.give_focus(e2e.WINDOW_TITLE))
        ears.wait_orca("Orca to read the main window", 20, lambda said: f"{e2e.WINDOW_TITLE} frame" in said)
        heard_in_esperanto("in the main window")
        log(f"Orca read the main window: {ears.orca()}")

        # The URL box (Shift+Tab from the build button): an address typed
        # into it is heard back whole; Tab returns to the build button.
        ears.start()
        press("shift+Tab")
        ears.wait_orca("the URL box", 10, lambda said: "URL" in said)
        orca_fields.check_field(ears, "the URL box", URL_TYPED)
        press("Tab")

        # The build run by the button's Esperanto access key: each failure
        # box read by Orca, then the program's own end of the run.
        ears.start()
        e2e.type_keys(e2e.WINDOW_TITLE, "alt+" + xdotool_key(eo.key("放送リスト作成（&L)")))
        settled, answered = answer_boxes(bus, ears, running)
        done = eo("リスト作成完了")
        wait_until("the run to end", 60, lambda: settled() and done in ears.program(), interval=0.2)
        if not answered or not all(any("404" in t for t in box) for box in answered):
            raise TestFailure(f"the run's message boxes were {answered}")
        no_japanese("in the failure boxes", [t for box in answered for t in box])
        heard_in_esperanto("during the build run")
        log(f"Orca read {len(answered)} failure boxes; the program said {ears.program()}")

        # The focus menu by its Esperanto letters.
        ears.start()
        e2e.type_keys(e2e.WINDOW_TITLE, "alt+" + xdotool_key(eo.key("ﾌｫｰｶｽ(&F)")))
        first = eo.shown("中国国際放送(&C)")
        ears.wait_orca(f"the focus menu's first item {first!r}", 10, lambda said: first in said)
        time.sleep(1.0)
        press(xdotool_key(eo.key("ｷｭｰﾊﾞ放送(&K)")))
        name = eo("キューバ放送")
        count = len(session.expected.get(STATION, []))
        ears.wait_orca(f"{name!r} and its entry count", 10,
                       lambda said: name in said and f"List with {count} items" in said)
        wait_until("the program's announcement of the list", 10, lambda: ears.program())
        heard_in_esperanto("in the focus menu")
        log(f"the focus menu: Orca said {ears.orca()}; the program said {ears.program()}")

        # The station choice by its Esperanto letters: a station heard "not
        # checked" when left out and moved over, "checked" when taken in again.
        def open_station_choice():
            e2e.type_keys(e2e.WINDOW_TITLE, "alt+" + xdotool_key(eo.key("設定(&S)", near="MainWindow")))
            time.sleep(1.0)
            press(xdotool_key(eo.key("放送局の選択(&E)")))
        orca_fields.check_station_switch(ears, open_station_choice, eo.shown("中国国際放送(&C)"),
                                         eo.shown("Pola Retradio(&P)"))
        time.sleep(1.0)

        # F1 on the date list: the station and the selected entry.
        ears.start()
        press("F1")
        wait_until("F1's report", 15,
                   lambda: bus.open_boxes() or any(name in t for t in ears.program()))
        boxes = bus.open_boxes()
        if boxes:
            text = bus.box_text(boxes[0])
            ears.wait_orca("Orca to read F1's box", 15, lambda said: name in said)
            no_japanese("in F1's box", text)
            press("Return")
            wait_until("F1's box to close", 10, lambda: not bus.open_boxes())
        heard_in_esperanto("on F1")
        log(f"F1: Orca said {ears.orca()}; the program said {ears.program()}")

        # The podcast screen: the show list, Kern.punkto's episodes with the
        # Esperanto weekday, the newest saved by Enter.
        ears.start()
        e2e.type_keys(e2e.WINDOW_TITLE, "alt+" + xdotool_key(eo.key("ﾎﾟｯﾄﾞｷｬｽﾄ(&P)")))
        shows = eo("番組リスト")
        ears.wait_orca("the show list", 20, lambda said: shows in said and "Pola Retradio" in said)
        wait_until("the refresh's end", 40, lambda: running() and len(ears.program()) >= 2)
        time.sleep(1.0)
        heard_in_esperanto("on the podcast screen")
        log(f"the podcast screen: Orca said {ears.orca()}; the program said {ears.program()}")
        ears.start()
        press("Down")
        time.sleep(0.5)
        press("Down")
        ears.wait_orca("Kern.punkto's line", 10, lambda said: "Kern.punkto" in said)
        ears.start()
        press("Right")
        episodes = eo("エピソードリスト")
        ears.wait_orca("the episode list and its newest episode", 10,
                       lambda said: episodes in said and "2025-04-12 (sab) Kern.punkto 124" in said
                       and "1:15:01" in said)
        heard_in_esperanto("in the episode list")
        log(f"Right: Orca said {ears.orca()}")
        ears.start()
        press("Return")
        saved = eo("保存終了。再生を行います。")
        wait_until("the download's end", 30, lambda: running() and saved in ears.program())
        with open(os.path.join(session.radio, e2e.KERN_AUDIO_NAME), "rb") as f:
            if f.read() != e2e.KERN_AUDIO:
                raise TestFailure("the saved episode differs from what the host served")
        heard_in_esperanto("while saving")
        log(f"Enter: the program said {ears.program()}")

        # Tab: the URL box the program set to the saved file's path, heard whole.
        orca_fields.check_saved_path(ears, session)

        # Ctrl+F: the search words typed into the input box, heard back
        # whole; Esc leaves it.
        ears.start()
        press("ctrl+f")
        ears.wait_orca("the search box", 10, lambda said: eo.shown("探す言葉を入力してください。") in said)
        orca_fields.check_field(ears, "the search box", SEARCH_TYPED)
        orca_fields.leave_box(eo("tolvanir　ポッドキャスト画面"))
        time.sleep(1.0)
        orca_fields.program_language(ears, "eo")

        # Back to the main window, and out by the exit button's key.
        ears.start()
        press("alt+" + xdotool_key(eo.key("戻る(&R)", near="Podcast")))
        ears.wait_orca("the main window again", 15, lambda said: f"{e2e.WINDOW_TITLE} frame" in said)
        e2e.type_keys(e2e.WINDOW_TITLE, "alt+" + xdotool_key(eo.key("終了(&X)")))
        box = wait_until("the exit box", 15, lambda: running() and bus.open_boxes())[0]
        if eo("終了します") not in bus.box_text(box):
            raise TestFailure(f"the exit showed {bus.box_text(box)}")
        press("Return")
        try:
            status = program.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise TestFailure("tolvanir did not end after the exit message box")
        if status != 0:
            raise TestFailure(f"tolvanir ended with status {status}")
        heard_in_esperanto("at the exit")
        log("the exit: tolvanir ended with status 0")
    return check


def run(args, folder, processes):
    eo = Catalogue(args.fixtures)
    session, feeds = start_with_podcasts(args, folder, processes, mes=3, language="eo")
    try:
        run_with_orca(session, folder, make_check(eo))
    finally:
        feeds.close()
        session.close()


if __name__ == "__main__":
    sys.exit(e2e.run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-orca-esperanto-"))
