#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of resuming a cut-off download, through the real window.

The real program runs on its own X display with its own session and
accessibility buses (the set-up of the e2e frame, e2e_frame.py), in download mode 2
with announcements in message boxes, against a web on 127.0.0.1 whose only
broadcast is served with ranges and cut off half-way the first time. The
test reads and answers the message boxes through the accessibility bus and
presses keys with xdotool, as a user of a screen reader would:

  Enter on the entry: "ダウンロード開始", then the error box; nothing saved.
  Enter again:        "ダウンロード再開", "保存終了。再生を行います。"; the server
                      was asked only for the missing half; the saved file is
                      the original byte for byte and was handed to the opener.

usage: test_resume.py --binary PATH/tolvanir
"""

import os
import shutil
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_frame as base  # noqa: E402
from e2e_frame import TestFailure, Bus, wait_until, log  # noqa: E402

WHOLE_TEST_SECONDS = 100
STATION = "Radio Esperanto"
AUDIO_PATH = "/podkasto/elsendo.mp3"
ETAG = '"elsendo-1"'
SIZE = 400000


def original_bytes():
    return bytes((i * 7 + i // 251 + 3) & 0xFF for i in range(SIZE))


class ResumeWeb(base.FixtureWeb):
    """Every host key on a port of its own; every page but the station's is
    empty; the broadcast is served with ranges, cut at half the first time."""

    def __init__(self, keys, body):
        self.body = body
        self.cut_next = True
        super().__init__(keys)

    def serve(self, key, handler):
        if key == "esp" and handler.path == AUDIO_PATH:
            self.audio(handler)
            return
        body = b"<html><body></body></html>"
        if key == "esp" and handler.path == "/":
            body = ('<a href="http://%s%s">elsendo</a>' % (self.site("esp"), AUDIO_PATH)).encode()
        with self.lock:
            self.requests.append({"key": key, "path": handler.path})
        self.send(handler, 200, body)

    def audio(self, handler):
        start = 0
        asked = handler.headers.get("Range")
        if_range = handler.headers.get("If-Range")
        if asked and asked.startswith("bytes=") and asked.endswith("-") and if_range in (None, ETAG):
            start = int(asked[6:-1])
        rest = self.body[start:]
        with self.lock:
            cut = self.cut_next and start == 0
            self.cut_next = False
            sent = len(rest) // 2 if cut else len(rest)
            self.requests.append({"key": "esp", "path": AUDIO_PATH, "range": asked, "if-range": if_range,
                                  "status": 206 if start else 200, "sent": sent})
        handler.send_response(206 if start else 200)
        if start:
            handler.send_header("Content-Range", "bytes %d-%d/%d" % (start, len(self.body) - 1, len(self.body)))
        handler.send_header("Content-Type", "audio/mpeg")
        handler.send_header("Accept-Ranges", "bytes")
        handler.send_header("ETag", ETAG)
        handler.send_header("Content-Length", str(len(rest)))
        handler.send_header("Connection", "close")
        handler.end_headers()
        handler.wfile.write(rest[:sent])
        handler.wfile.flush()
        if cut:
            handler.close_connection = True

    def audio_requests(self):
        with self.lock:
            return [r for r in self.requests if r["path"] == AUDIO_PATH]


def answer_boxes(bus, program, quiet=0.8, limit=30):
    """Answers every message box until none came for `quiet` seconds; returns
    their texts in order."""
    texts = []
    last = time.monotonic()
    end = time.monotonic() + limit
    while time.monotonic() - last < quiet:
        if program.poll() is not None:
            raise TestFailure(f"tolvanir ended early with status {program.returncode}")
        if time.monotonic() > end:
            raise TestFailure(f"message boxes kept coming: {texts}")
        for box in bus.open_boxes():
            text = " / ".join(bus.answer_box(box))
            log(f"answered the message box: {text}")
            texts.append(text)
            last = time.monotonic()
        time.sleep(0.05)
    return texts


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, check=True, timeout=10)


def run(args, folder, processes):
    binary = os.path.abspath(args.binary)
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if not shutil.which(tool):
            raise TestFailure(f"{tool} is missing (Debian packages xvfb, dbus, xdotool)")
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XAUTHORITY",
                        "SESSION_MANAGER", "DESKTOP_SESSION", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                        "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY")}
    for name in ("runtime", "config", "cache", "data", "radio", "bin"):
        os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
    # The opener records what it is handed instead of starting a player.
    opened = os.path.join(folder, "opened.txt")
    opener = os.path.join(folder, "bin", "xdg-open")
    with open(opener, "w") as f:
        f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % opened)
    os.chmod(opener, stat.S_IRWXU)
    env.update({
        "HOME": folder, "XDG_RUNTIME_DIR": os.path.join(folder, "runtime"),
        "XDG_CONFIG_HOME": os.path.join(folder, "config"), "XDG_CACHE_HOME": os.path.join(folder, "cache"),
        "XDG_DATA_HOME": os.path.join(folder, "data"), "no_proxy": "127.0.0.1,localhost",
        "LANG": env.get("LANG") or "C.UTF-8", "PATH": os.path.join(folder, "bin") + os.pathsep + env.get("PATH", ""),
    })
    env["DISPLAY"] = base.start_xvfb(processes, env, folder)
    env["DBUS_SESSION_BUS_ADDRESS"] = base.start_session_bus(processes, env, folder)
    os.environ.clear()
    os.environ.update(env)
    base.accessibility_bus_address()

    keys, whole_address_keys = base.host_keys(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures"))
    original = original_bytes()
    web = ResumeWeb(keys, original)
    try:
        hosts = ["[hosts]"]
        for key in keys:
            hosts.append(f"{key}=http://{web.site(key)}/x" if key in whole_address_keys else f"{key}={web.site(key)}")
        hosts += ["[network]", "page_timeout=10", "download_timeout=20", ""]
        hosts_file = os.path.join(folder, "hosts.ini")
        with open(hosts_file, "w", encoding="utf-8") as f:
            f.write("\n".join(hosts))
        radio = os.path.join(folder, "radio")
        with open(os.path.join(folder, "config", "tolvanir.ini"), "w", encoding="utf-8") as f:
            f.write(f"[TOLVANIR]\nmp3= 2\nmes= 2\nhozon={radio}\nsaisei= 1\n")
        program_env = dict(env)
        program_env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        program_log = os.path.join(folder, "tolvanir.log")
        program = processes.start("tolvanir", [binary, "--hosts", hosts_file], program_env, program_log)
        bus = Bus(program.pid)
        try:
            check(bus, program, web, env, radio, original, opened)
        except BaseException:
            print("---- accessible tree ----\n" + "\n".join(bus.dump() if bus.app else ["(not on the bus)"]), flush=True)
            print("---- tolvanir ----\n" + base.tail(program_log), flush=True)
            print("---- broadcast requests ----\n" + "\n".join(map(str, web.audio_requests())), flush=True)
            raise
    finally:
        web.close()


def check(bus, program, web, env, radio, original, opened):
    wait_until("tolvanir on the accessibility bus", 30, lambda: bus.find_app())
    window = wait_until("the main window", 20,
                        lambda: bus.main_window() and bus.showing(bus.main_window()) and bus.main_window())
    lists, buttons = wait_until("the date lists and buttons", 15,
                                lambda: (lambda c: c if STATION in c[0] and base.BUILD_BUTTON in c[1] else None)(
                                    bus.controls(window)))
    answer_boxes(bus, program)
    bus.press(buttons[base.BUILD_BUTTON][0])
    texts = answer_boxes(bus, program, quiet=1.5)
    if "リスト作成完了" not in texts:
        raise TestFailure(f"the list building run ended without リスト作成完了: {texts}")
    station_list = lists[STATION][0]
    wait_until(f"{STATION}'s list to be enabled", 10, lambda: bus.enabled(station_list))
    entries = bus.children(station_list)
    if [e.name for e in entries] != ["elsendo"]:
        raise TestFailure(f"{STATION} lists {[e.name for e in entries]}, not the one broadcast")

    # Select the entry with the mouse (which also moves the focus there).
    extents = entries[0].queryComponent().getExtents(0)
    xdotool(env, "mousemove", str(extents.x + 5), str(extents.y + extents.height // 2), "click", "1")
    focus_texts = answer_boxes(bus, program)
    log(f"focus: {focus_texts}")
    saved = os.path.join(radio, "esp-elsendo.mp3")

    # First Enter: cut off half-way.
    xdotool(env, "key", "--clearmodifiers", "Return")
    texts = answer_boxes(bus, program, quiet=1.5)
    if len(texts) != 2 or texts[0] != "ダウンロード開始" or not texts[1].startswith("受信が途中で切れました"):
        raise TestFailure(f"the cut-off download showed {texts}")
    if os.path.exists(saved):
        raise TestFailure("a cut-off download was saved")
    first = web.audio_requests()
    if len(first) != 1 or first[0]["range"] is not None:
        raise TestFailure(f"first download requests: {first}")
    kept = os.path.getsize(saved + ".part")
    log(f"cut off after {kept} of {len(original)} bytes; the part is kept")

    # Second Enter: only the rest, and the original file.
    xdotool(env, "key", "--clearmodifiers", "Return")
    texts = answer_boxes(bus, program, quiet=1.5)
    if texts != ["ダウンロード再開", "保存終了。再生を行います。"]:
        raise TestFailure(f"the resumed download showed {texts}")
    second = web.audio_requests()[-1]
    if second["range"] != f"bytes={kept}-" or second["if-range"] != ETAG or second["status"] != 206:
        raise TestFailure(f"the second request was {second}")
    if second["sent"] != len(original) - kept:
        raise TestFailure(f"the server sent {second['sent']} bytes, not the missing {len(original) - kept}")
    with open(saved, "rb") as f:
        if f.read() != original:
            raise TestFailure("the saved file differs from the original")
    for leftover in (saved + ".part", saved + ".resume"):
        if os.path.exists(leftover):
            raise TestFailure(f"{leftover} is left over")
    names = [e.name for e in bus.children(station_list)]
    if names != ["elsendo*"]:
        raise TestFailure(f"the entry reads {names} after saving")
    wait_until("the saved file to be handed to the opener", 10,
               lambda: os.path.exists(opened) and saved in open(opened).read())
    log("resumed: only the missing half was fetched; the file is the original, byte for byte")

    # Exit.
    _, buttons = bus.controls(window)
    bus.press(buttons[base.EXIT_BUTTON][0])
    box = wait_until(f"the message box {base.EXIT_TEXT!r}", 15, lambda: bus.open_boxes())[0]
    text = bus.box_text(box)
    if base.EXIT_TEXT not in text:
        raise TestFailure(f"the exit button showed {text}")
    bus.press(bus.ok_button(box))
    try:
        status = program.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise TestFailure("tolvanir did not end after 終了します")
    if status != 0:
        raise TestFailure(f"tolvanir ended with status {status}")


if __name__ == "__main__":
    sys.exit(base.run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-e2e-resume-"))
