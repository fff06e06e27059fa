#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The frame every end-to-end test of Tolvanir stands on.

Each test runs the real program on its own X display (Xvfb) with its own
session bus and accessibility bus, against a fixture web served on 127.0.0.1,
and reaches it only as a screen reader would: through the accessibility bus
(pyatspi) and keys typed with xdotool. This module holds what they share: the
deadline and waiting, the processes and their clean-up, the display and the
buses, the fixture web and the hosts file, the program as the bus shows it,
the session (settings, saved files, the speech service stand-in), keys, and
`run_test`, the frame of a test's main.
"""

import argparse
import ctypes
import http.server
import os
import re
import select
import shutil
import signal
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import traceback

SYSTEM_PYTHON = "/usr/bin/python3"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ssip_standin import StandIn  # noqa: E402  (the speech service stand-in)
WHOLE_TEST_SECONDS = 100          # a default; run_test sets the deadline of each test
WINDOW_TITLE = "Tolvanir 7.42"
BUILD_BUTTON = "放送リスト作成（L)"
RESERVE_BUTTON = "#を付ける"
EXIT_BUTTON = "終了(X)"
PAGE_ERROR_TEXT = "ページが見つかりません（HTTP 404）"
FILES_TITLE = "tolvanir\u3000MP3ファイル画面"
FILE_LIST = "ファイルリスト"
SAVED_FILE_TO_DELETE = "pola-2013-03-12.mp3"
EXIT_TEXT = "終了します"
LIST_DONE_TEXT = "リスト作成完了"
STATION_NAMES = [
    "中国国際放送", "ポーランド放送", "Radio 3ZZZ", "Radio Boa Nova", "バチカン放送",
    "キューバ放送", "Esp Retradio", "Radio Verda", "Varsovia Vento", "Radio Esperanto",
    "Radio Altive", "Vocxoj el Japanio", "Radio Cxerizo", "Radio Cxerizo Eduka",
]
# The stations as the focus menu names them: the failure boxes name them so.
STATION_MENU_NAMES = [
    "中国国際放送", "Pola Retradio", "Radio 3ZZZ", "Radio Boa Nova", "ﾊﾞﾁｶﾝ放送",
    "ｷｭｰﾊﾞ放送", "Esp, Retradio", "Radio Verda", "Varsovia Vento", "Radio Esperanto",
    "Radio Aktiva", "Vocxoj el Jaoanio", "Radio Cxerizo", "Radio Cxerizo Eduka",
]
# The host keys of the hosts file. Keys found in the program's own table of
# built-in hosts are added, so that every host the program knows of points
# at loopback even when the table grows.
HOST_KEYS = [
    "cri", "cri_stream", "cri_stream_old", "feeds", "feed_proxy", "pola_blog", "pola_radio",
    "zzz_pages", "zzz", "boanova", "vatican", "vatican_audio", "vatican_webcast", "kubo",
    "verda", "esp", "esret", "vento_site", "aktiva_partner", "aktiva", "retradio", "vej",
    "blog_files1", "blog_main", "blog_store", "cxerizo", "hp_broadcasts", "hp_program",
]
WHOLE_ADDRESS_KEYS = {"hp_broadcasts", "hp_program"}



class TestFailure(Exception):
    pass


class Deadline(BaseException):
    """The time is up or the test was told to stop; never taken for a
    passing error of the bus."""


def log(text):
    print(f"[e2e {time.monotonic() - STARTED:6.2f}s] {text}", flush=True)


STARTED = time.monotonic()
END_BY = STARTED + WHOLE_TEST_SECONDS


def remaining():
    return END_BY - time.monotonic()


def wait_until(what, seconds, probe, interval=0.1):
    """Calls probe() until it returns something true; returns that value."""
    limit = min(time.monotonic() + seconds, END_BY)
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except TestFailure:
            raise
        except Exception as error:  # the bus may answer late or an object may vanish
            last_error = error
        if time.monotonic() >= limit:
            detail = f" (last error: {last_error})" if last_error else ""
            raise TestFailure(f"timed out after {seconds}s waiting for {what}{detail}")
        time.sleep(interval)


# ---------------------------------------------------------------- processes

try:
    _LIBC = ctypes.CDLL(None, use_errno=True)
except OSError:
    _LIBC = None
_PR_SET_PDEATHSIG = 1
_KILL = int(signal.SIGKILL)


def _child_setup():
    # Runs between fork and exec (the fixture web's threads may be running):
    # no imports, no locks. The child is killed should this test die
    # without cleaning up.
    if _LIBC is not None:
        _LIBC.prctl(_PR_SET_PDEATHSIG, _KILL)


class Processes:
    """Every process group the test starts, ended in reverse order."""

    def __init__(self):
        self.started = []   # (name, Popen)

    def start(self, name, argv, env, log_path, **kwargs):
        out = open(log_path, "wb")
        # A process group of its own: whatever it starts is ended with it.
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=out,
                                   start_new_session=True, preexec_fn=_child_setup, **kwargs)
        out.close()
        self.started.append((name, process))
        return process

    def end_all(self):
        for name, process in reversed(self.started):
            self.end(name, process)
        self.started.clear()

    @staticmethod
    def end(name, process):
        if process.poll() is None:
            log(f"ending {name} (pid {process.pid})")
        for sig, wait in ((signal.SIGTERM, 3), (signal.SIGKILL, 3)):
            try:
                os.killpg(process.pid, sig)   # the group: its children too
            except ProcessLookupError:
                pass
            except PermissionError:
                pass
            try:
                process.wait(timeout=wait)
                break
            except subprocess.TimeoutExpired:
                continue


def start_xvfb(processes, env, folder):
    read_end, write_end = os.pipe()
    argv = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"]
    processes.start("Xvfb", argv, env, os.path.join(folder, "xvfb.log"), pass_fds=(write_end,))
    os.close(write_end)
    text = b""
    limit = time.monotonic() + 15
    try:
        while not text.endswith(b"\n") and time.monotonic() < limit:
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if ready:
                chunk = os.read(read_end, 64)
                if not chunk:
                    break
                text += chunk
    finally:
        os.close(read_end)
    if not text.strip().isdigit():
        raise TestFailure(f"Xvfb did not start: {tail(os.path.join(folder, 'xvfb.log'))}")
    return ":" + text.strip().decode()


def start_session_bus(processes, env, folder):
    socket_path = os.path.join(folder, "session-bus")
    address = "unix:path=" + socket_path
    argv = ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address]
    process = processes.start("session bus", argv, env, os.path.join(folder, "session-bus.log"))
    wait_until("the session bus", 10, lambda: os.path.exists(socket_path) or process.poll() is not None)
    if process.poll() is not None:
        raise TestFailure(f"dbus-daemon ended: {tail(os.path.join(folder, 'session-bus.log'))}")
    return address


def accessibility_bus_address():
    """Asks the session bus for the accessibility bus; this starts
    at-spi-bus-launcher (in the session bus's process group)."""
    from gi.repository import Gio, GLib

    def ask():
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    return wait_until("the accessibility bus (at-spi-bus-launcher)", 20, ask, interval=0.3)


def tail(path, lines=40):
    try:
        with open(path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
    except OSError:
        return "(no log)"
    return "\n".join(text.splitlines()[-lines:]) or "(empty)"


# --------------------------------------------------------------- fixture web

class FixtureWeb:
    """One HTTP server on 127.0.0.1 per host key, serving routes.txt."""

    def __init__(self, keys):
        self.routes = {}         # (key, path) -> body
        self.requests = []       # "key path status"
        self.lock = threading.Lock()
        self.servers = {}
        for key in keys:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), self._handler(key))
            server.daemon_threads = True
            self.servers[key] = server
        self.threads = [threading.Thread(target=s.serve_forever, kwargs={"poll_interval": 0.2}, daemon=True)
                        for s in self.servers.values()]
        for t in self.threads:
            t.start()

    def site(self, key):
        return "127.0.0.1:%d" % self.servers[key].server_address[1]

    def with_sites(self, text):
        for key in self.servers:
            text = text.replace("{host:%s}" % key, self.site(key))
        return text

    def _handler(self, key):
        web = self

        class Handler(http.server.BaseHTTPRequestHandler):
            timeout = 10

            def do_GET(self):
                web.serve(key, self)

            def log_message(self, format, *args):
                pass

        return Handler

    def serve(self, key, handler):
        """Answers one request of a host; a fixture web of another kind
        answers in its own way."""
        body = self.routes.get((key, handler.path))
        status = 200 if body is not None else 404
        with self.lock:
            self.requests.append(f"{key} {handler.path} {status}")
        if body is None:
            self.send(handler, 404, b"<html><body>no such page</body></html>")
        else:
            self.send(handler, 200, body)

    @staticmethod
    def send(handler, status, body, content_type="text/html; charset=utf-8"):
        handler.send_response(status)
        handler.send_header("Content-Type", content_type)
        handler.send_header("Content-Length", str(len(body)))
        handler.send_header("Connection", "close")
        handler.end_headers()
        handler.wfile.write(body)

    def close(self):
        stoppers = [threading.Thread(target=s.shutdown, daemon=True) for s in self.servers.values()]
        for t in stoppers:
            t.start()
        for t in stoppers + self.threads:
            t.join(timeout=2)
        for server in self.servers.values():
            server.server_close()


class SecureFeedHost:
    """One HTTPS server on 127.0.0.1 that stands for several web hosts: a CA
    made for the run signs a certificate whose names cover them all, and the
    program reaches it through the hosts file's [connect] section, so that
    every address keeps its own host name for TLS and the certificate check.
    Serves (host, path) -> (status, body, content type); everything else 404."""

    def __init__(self, folder, hosts):
        self.hosts = list(hosts)
        self.routes = {}
        self.requests = []       # "host path status"
        self.lock = threading.Lock()
        self.ca_file = os.path.join(folder, "test-ca.pem")
        key, cert = self._make_certificates(folder)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), self._handler())
        self.server.daemon_threads = True
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, kwargs={"poll_interval": 0.2}, daemon=True)
        self.thread.start()

    def _make_certificates(self, folder):
        ca_key = os.path.join(folder, "test-ca.key")
        key = os.path.join(folder, "feeds.key")
        request = os.path.join(folder, "feeds.csr")
        cert = os.path.join(folder, "feeds.pem")
        names = os.path.join(folder, "feeds.ext")
        with open(names, "w", encoding="ascii") as f:
            f.write("subjectAltName=" + ",".join("DNS:" + h for h in self.hosts) + "\n")
        steps = [
            ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", self.ca_file,
             "-days", "2", "-subj", "/CN=Tolvanir e2e test CA"],
            ["req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request, "-subj", "/CN=" + self.hosts[0]],
            ["x509", "-req", "-in", request, "-CA", self.ca_file, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
             "-days", "2", "-extfile", names],
        ]
        for step in steps:
            done = subprocess.run(["openssl", *step], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
            if done.returncode != 0:
                raise TestFailure(f"openssl {step[0]} failed: {done.stdout.decode(errors='replace')[-400:]}")
        return key, cert

    def connect_section(self):
        """The hosts file's section that sends every host's port 443 here."""
        return ["[connect]"] + [f"{h}:443=127.0.0.1:{self.port}" for h in self.hosts]

    def _handler(self):
        host = self

        class Handler(http.server.BaseHTTPRequestHandler):
            timeout = 10

            def do_GET(self):
                name = (self.headers.get("Host") or "").split(":")[0].lower()
                status, body, content_type = host.routes.get((name, self.path), (404, b"<html>no</html>", "text/html"))
                # Ranges, as web servers answer them: a player seeks in a
                # recording by asking for the rest of it.
                wanted = re.fullmatch(r"bytes=(\d+)-(\d*)", self.headers.get("Range") or "")
                whole = len(body)
                content_range = None
                if status == 200 and wanted and int(wanted.group(1)) < whole:
                    first = int(wanted.group(1))
                    last = min(int(wanted.group(2)), whole - 1) if wanted.group(2) else whole - 1
                    status, body = 206, body[first:last + 1]
                    content_range = f"bytes {first}-{last}/{whole}"
                with host.lock:
                    host.requests.append(f"{name} {self.path} {status}")
                self.send_response(status)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(body)))
                if status in (200, 206):
                    self.send_header("Accept-Ranges", "bytes")
                if content_range:
                    self.send_header("Content-Range", content_range)
                self.send_header("Connection", "close")
                self.end_headers()
                try:
                    self.wfile.write(body)
                except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                    pass   # the reader went elsewhere in the recording

            def log_message(self, format, *args):
                pass

        return Handler

    def close(self):
        stopper = threading.Thread(target=self.server.shutdown, daemon=True)
        stopper.start()
        stopper.join(timeout=2)
        self.thread.join(timeout=2)
        self.server.server_close()


# The default subscriptions' hosts, and how the podcast tests serve them:
# two feeds that work, the others dead in different ways.
PODCAST_HOSTS = ["pola-retradio.org", "www.podkasto.net", "kern.punkto.info", "movada-vid.punkto.info",
                 "esperantaretradio.blogspot.com", "www.vaticannews.va"]
PODCASTS_TITLE = "tolvanir\u3000ポッドキャスト画面"
SHOW_LIST = "番組リスト"
EPISODE_LIST = "エピソードリスト"
KERN_AUDIO_PATH = "/wp-content/uploads/2025/04/kp-0412.mp3"
KERN_AUDIO_NAME = "kp-0412.mp3"
# The newest episode's bytes: more than a broadcast's least size, far more
# than the 12 bytes its enclosure declares.
KERN_AUDIO = bytes((i * 7 + 3) % 251 for i in range(120000))
KERN_LINES = ["2025-04-12(土) Kern.punkto 124 \u2013 Kongresoj\u30001:15:01",
              "2025-04-05(土) Kern.punkto 123 \u2013 Libroj\u30001:02:03",
              "2025-03-29(土) Kern.punkto 122 \u2013 Printempo\u30000:58:12"]
DEAD_SHOWS = ["Varsovia Vento", "Movada Vidpunkto", "Esperanta Retradio", "Radio Vatikana"]


def serve_podcasts(folder, fixtures):
    """The secure feed host of the podcast tests, with its routes."""
    host = SecureFeedHost(folder, PODCAST_HOSTS)
    rss = "application/rss+xml; charset=UTF-8"
    for name, path, page in (("kern.punkto.info", "/feed/mp3/", "kern-punkto.xml"),
                             ("pola-retradio.org", "/feed/", "pola-retradio.xml")):
        with open(os.path.join(fixtures, "podcasts", page), "rb") as f:
            host.routes[(name, path)] = (200, f.read(), rss)
    host.routes[("kern.punkto.info", KERN_AUDIO_PATH)] = (200, KERN_AUDIO, "audio/mpeg")
    host.routes[("esperantaretradio.blogspot.com", "/feeds/posts/default")] = (500, b"<html>oops</html>", "text/html")
    host.routes[("www.vaticannews.va", "/eo/podcast/esperanto-programo.podcast.xml")] = (
        200, b"<rss><channel><item><title>rompita", rss)
    return host


def fixture_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\r\n") for line in f
                if line.strip() and not line.startswith("#")]


def host_keys(fixtures):
    keys = list(HOST_KEYS)
    table = os.path.join(fixtures, "..", "..", "src", "core", "network_config.cpp")
    whole = set(WHOLE_ADDRESS_KEYS)
    try:
        with open(table, encoding="utf-8") as f:
            for key, value in re.findall(r'\{"([a-z0-9_]+)",\s*"([^"]*)"\}', f.read()):
                if key not in keys:
                    keys.append(key)
                if value.startswith("http"):
                    whole.add(key)
    except OSError:
        pass
    return keys, whole


# ------------------------------------------------------------ accessibility

class Bus:
    """The program as a screen reader sees it."""

    def __init__(self, pid):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        import pyatspi
        self.pyatspi = pyatspi
        self.pid = pid
        Atspi.set_timeout(5000, 20000)
        self.app = None

    # -- small helpers, each one D-Bus call or a few
    def role(self, acc):
        return acc.getRole()

    def states(self, acc):
        return acc.getState()

    def has(self, acc, state):
        return acc.getState().contains(state)

    def showing(self, acc):
        return self.has(acc, self.pyatspi.STATE_SHOWING)

    def enabled(self, acc):
        return self.has(acc, self.pyatspi.STATE_ENABLED) and self.has(acc, self.pyatspi.STATE_SENSITIVE)

    def disabled(self, acc):
        return not self.has(acc, self.pyatspi.STATE_ENABLED)

    def children(self, acc):
        out = []
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                out.append(child)
        return out

    def find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in self.children(desktop):
            try:
                if app.get_process_id() == self.pid:
                    self.app = app
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        return self.children(self.app)

    def main_window(self):
        for w in self.windows():
            if w.getRole() == self.pyatspi.ROLE_FRAME and w.name == WINDOW_TITLE:
                return w
        return None

    def descendants(self, root, skip_inside=()):
        """Every accessible under root, breadth first; the insides of the
        roles in skip_inside are not entered."""
        out, queue = [], [root]
        while queue:
            acc = queue.pop(0)
            for child in self.children(acc):
                out.append(child)
                if child.getRole() not in skip_inside:
                    queue.append(child)
        return out

    def controls(self, window):
        """(lists by name, buttons by name) inside the main window."""
        p = self.pyatspi
        lists, buttons = {}, {}
        for acc in self.descendants(window, skip_inside=(p.ROLE_LIST, p.ROLE_LIST_BOX, p.ROLE_MENU_BAR,
                                                          p.ROLE_TABLE, p.ROLE_PUSH_BUTTON)):
            role = acc.getRole()
            if role in (p.ROLE_LIST, p.ROLE_LIST_BOX):
                lists.setdefault(acc.name, []).append(acc)
            elif role == p.ROLE_PUSH_BUTTON:
                buttons.setdefault(acc.name, []).append(acc)
        return lists, buttons

    def press(self, acc):
        """Presses through the Action interface ("Press", else "click")."""
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for wanted in ("Press", "press", "click"):
            if wanted in names:
                if not action.doAction(names.index(wanted)):
                    raise TestFailure(f"the action {wanted!r} of {describe(acc)} failed")
                return
        raise TestFailure(f"{describe(acc)} offers no press action (actions: {names})")

    # -- message boxes
    def open_boxes(self):
        """The showing message boxes (alerts and dialogs) of the program."""
        p = self.pyatspi
        return [w for w in self.windows() if w.getRole() in (p.ROLE_ALERT, p.ROLE_DIALOG) and self.showing(w)]

    def box_text(self, box):
        p = self.pyatspi
        texts = [acc.name for acc in self.descendants(box) if acc.getRole() == p.ROLE_LABEL and acc.name]
        if box.description and box.description not in texts:
            texts.insert(0, box.description)
        return texts

    def ok_button(self, box):
        buttons = [acc for acc in self.descendants(box) if acc.getRole() == self.pyatspi.ROLE_PUSH_BUTTON]
        for b in buttons:
            if b.name.replace("&", "") == "OK":
                return b
        if len(buttons) == 1:
            return buttons[0]
        raise TestFailure(f"message box {self.box_text(box)} has no OK button "
                          f"(buttons: {[b.name for b in buttons]})")

    def answer_box(self, box):
        """Presses the box's OK button; returns the box's text once it closed."""
        text = self.box_text(box)
        self.press(self.ok_button(box))
        # Closed: no longer among the showing windows (hidden, or gone from
        # the bus). A box that cannot be read is not taken for closed, lest
        # it be answered twice.
        wait_until(f"the message box {text} to close", 10, lambda: box not in self.open_boxes(), interval=0.05)
        return text

    # -- diagnostics
    def dump(self, root=None, depth=0, budget=None, out=None):
        """The tree under root (the application), at most 800 lines and
        about ten seconds."""
        if out is None:
            out = []
        if budget is None:
            budget = [800, time.monotonic() + 10]
        if root is None:
            root = self.app
        if root is None or budget[0] <= 0:
            return out
        if time.monotonic() > budget[1]:
            budget[0] = 0
            out.append("  " * depth + "... (out of time)")
            return out
        budget[0] -= 1
        out.append("  " * depth + describe(root))
        try:
            kids = self.children(root)
        except Exception as error:
            out.append("  " * (depth + 1) + f"(children unreadable: {error})")
            return out
        for i, child in enumerate(kids):
            if i >= 25:
                out.append("  " * (depth + 1) + f"... {len(kids) - 25} more")
                break
            self.dump(child, depth + 1, budget, out)
        return out


def page_failure(box_texts):
    """The (station, host, reason) a failed page's box names, read from its
    text as a screen reader gets it; None for a box of another shape."""
    for text in box_texts:
        lines = [line for line in re.split(r"\r\n|\n|\r", text) if line]
        if len(lines) == 3 and lines[0] in STATION_MENU_NAMES:
            return STATION_MENU_NAMES.index(lines[0]), lines[1], lines[2]
    return None


def describe(acc):
    try:
        states = [s.value_nick for s in acc.getState().get_states()]
        keep = [s for s in states if s in ("enabled", "sensitive", "showing", "visible", "focused", "selected")]
        return f"[{acc.getRoleName()}] {acc.name!r} desc={acc.description!r} {','.join(keep)}"
    except Exception as error:
        return f"(unreadable: {error})"


# --------------------------------------------------------------------- test

class Session:
    """What a test of the real program stands on: its own display, session
    bus and accessibility bus, the fixture web, a hosts file, the settings
    file, saved broadcasts with distinct times, and the speech stand-in.
    `download_mode` and `page_timeout` go into the settings and hosts files,
    and `playback_method` ("saisei": 1 the system's player, which the tests
    of downloads watch through the opener; 0 the built-in player). `language`
    ("ja", "eo", "en") is kept as the language chosen ("gengo"); None leaves
    the choice to the program (Japanese, since the settings file is there)."""

    def __init__(self, args, folder, processes, mes, download_mode=0, page_timeout=10, playback_method=1,
                 language=None):
        self.fixtures = os.path.abspath(args.fixtures)
        self.binary = os.path.abspath(args.binary)
        self.folder = folder
        self.processes = processes
        if not os.access(self.binary, os.X_OK):
            raise TestFailure(f"no program at {self.binary}")
        for tool in ("Xvfb", "dbus-daemon", "xdotool"):
            if not shutil.which(tool):
                raise TestFailure(f"{tool} is missing (Debian packages xvfb, dbus, xdotool)")
        self.env = self._environment()

        # 1. display, session bus, accessibility bus
        display = start_xvfb(processes, self.env, folder)
        self.env["DISPLAY"] = display
        log(f"Xvfb on display {display}")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, self.env, folder)
        os.environ.clear()
        os.environ.update(self.env)   # this process is the screen reader of that session
        log(f"accessibility bus at {accessibility_bus_address()}")

        # 2. speech service stand-in, fixture web, hosts file, settings, saved files
        self.speech = StandIn(os.path.join(folder, "speechd.sock"))
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + self.speech.path
        self.web = None
        self._fixture_web(page_timeout)
        self.radio = os.path.join(folder, "radio")
        with open(os.path.join(folder, "config", "tolvanir.ini"), "w", encoding="utf-8") as f:
            f.write(f"[TOLVANIR]\nmp3={download_mode}\nmes={mes}\nhozon={self.radio}\nsaisei={playback_method}\n")
            if language is not None:
                f.write(f"gengo={language}\n")
        saved = os.path.join(self.fixtures, "list-mode", "saved.txt")
        self.saved_names = fixture_lines(saved) if os.path.exists(saved) else []
        newest = time.time() - 60
        for i, name in enumerate(self.saved_names):
            path = os.path.join(self.radio, name)
            open(path, "wb").close()
            os.utime(path, (newest - 60 * i, newest - 60 * i))
        expected = {}
        for line in fixture_lines(os.path.join(self.fixtures, "list-mode", "expected.tsv")):
            station, index, text, _address = line.split("\t")
            expected.setdefault(int(station), []).append((int(index), text))
        self.expected = {s: [self.web.with_sites(t) for _, t in sorted(rows)] for s, rows in expected.items()}
        if len(self.expected) < 2:
            raise TestFailure("expected.tsv has entries for fewer than two stations")

    def _environment(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                            "XAUTHORITY", "SESSION_MANAGER", "DESKTOP_SESSION", "XDG_SESSION_TYPE",
                            "SPEECHD_ADDRESS", "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                            "all_proxy", "ALL_PROXY", "ftp_proxy", "FTP_PROXY")}
        for name in ("runtime", "config", "cache", "data", "radio"):
            os.makedirs(os.path.join(self.folder, name), mode=0o700, exist_ok=True)
        env.update({
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "no_proxy": "127.0.0.1,localhost",
            "NO_PROXY": "127.0.0.1,localhost",
            "LANG": env.get("LANG") or "C.UTF-8",
        })
        return env

    def _fixture_web(self, page_timeout):
        keys, whole_address_keys = host_keys(self.fixtures)
        self.web = FixtureWeb(keys)
        for line in fixture_lines(os.path.join(self.fixtures, "list-mode", "routes.txt")):
            key, path, page = line.split()
            if key not in self.web.servers:
                raise TestFailure(f"routes.txt names an unknown host key {key!r}")
            with open(os.path.join(self.fixtures, "pages", page), encoding="utf-8") as f:
                self.web.routes[(key, path)] = self.web.with_sites(f.read()).encode("utf-8")
        hosts = ["[hosts]"]
        for key in keys:
            site = self.web.site(key)
            hosts.append(f"{key}=http://{site}/x" if key in whole_address_keys else f"{key}={site}")
        hosts += ["[network]", f"page_timeout={page_timeout}", ""]
        self.hosts_file = os.path.join(self.folder, "hosts.ini")
        with open(self.hosts_file, "w", encoding="utf-8") as f:
            f.write("\n".join(hosts))

    def start_program(self):
        program_env = dict(self.env)
        program_env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        self.program_log = os.path.join(self.folder, "tolvanir.log")
        self.program = self.processes.start("tolvanir", [self.binary, "--hosts", self.hosts_file], program_env,
                                            self.program_log)
        log(f"tolvanir started (pid {self.program.pid})")
        return self.program

    def close(self):
        if self.web is not None:
            self.web.close()
        self.speech.close()



def report_failure(bus, program, program_log, web):
    print("---- accessible tree of the program ----", flush=True)
    try:
        if bus.app is None:
            bus.find_app()
        print("\n".join(bus.dump()) if bus.app is not None else "(the program is not on the bus)", flush=True)
    except Exception as error:
        print(f"(tree unreadable: {error})", flush=True)
    status = program.poll()
    print(f"---- tolvanir: {'running' if status is None else 'ended with status %s' % status} ----", flush=True)
    print(tail(program_log), flush=True)
    with web.lock:
        print(f"---- fixture web: {len(web.requests)} requests ----", flush=True)
        print("\n".join(web.requests[-40:]), flush=True)


def file_line(name, size_kb=0):
    """A line of the saved-file screen's file list."""
    gap = 30 - len(name) if len(name) < 29 else 1
    return name + " " * gap + f"{size_kb:,}".rjust(10) + " kb"


def still_running(program):
    """True while the program runs; its end counts as a failure."""
    if program.poll() is not None:
        raise TestFailure(f"tolvanir ended early with status {program.returncode}")
    return True


def answer_exit_box(bus, program, how):
    """After an exit asked for by `how` (words for the log): the box
    "終了します", its OK pressed, and the program's end with status 0. The
    program ends with the box, so its closing is not waited for."""
    box = wait_until(f"the message box {EXIT_TEXT!r}", 15, lambda: still_running(program) and bus.open_boxes())[0]
    text = bus.box_text(box)
    if EXIT_TEXT not in text:
        raise TestFailure(f"{how} showed {text}, not {EXIT_TEXT!r}")
    bus.press(bus.ok_button(box))
    log(f"answered {EXIT_TEXT!r}")
    try:
        status = program.wait(timeout=max(1.0, min(15.0, remaining())))
    except subprocess.TimeoutExpired:
        raise TestFailure("tolvanir did not end after the exit message box")
    if status != 0:
        raise TestFailure(f"tolvanir ended with status {status}")
    log("tolvanir ended with status 0")


def wait_for_main_window(bus, program):
    """Waits for the program on the accessibility bus and its main window
    showing; returns the window."""
    wait_until("tolvanir on the accessibility bus", 30, lambda: still_running(program) and bus.find_app())
    return wait_until(f"the window {WINDOW_TITLE!r}", 20,
                      lambda: still_running(program) and bus.main_window() and bus.showing(bus.main_window())
                      and bus.main_window())


def xdotool(*arguments):
    done = subprocess.run(["xdotool", *arguments], timeout=10, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True)
    return done.returncode, done.stdout


def give_focus(window_title):
    """Gives the keyboard focus to the visible window of that title, as a
    window manager does when the user switches to it (the test display runs
    none). A window that closes meanwhile is passed by."""
    pattern = "^" + re.escape(window_title) + "$"
    _, ids = xdotool("search", "--onlyvisible", "--name", pattern)
    for window in ids.split():
        code, _ = xdotool("windowfocus", "--sync", window)
        if code == 0:
            code, name = xdotool("getwindowfocus", "getwindowname")
            if code == 0 and name.rstrip("\n") == window_title:
                return True
    return False


def type_keys(window_title, *keys):
    """Types keys into the window of that title, as a user would."""
    wait_until(f"the keyboard focus in {window_title!r}", 10, lambda: give_focus(window_title))
    code, _ = xdotool("key", "--clearmodifiers", *keys)
    if code != 0:
        raise TestFailure(f"xdotool could not type {keys} into {window_title!r}")


def press(*keys):
    """Types keys into whatever has the keyboard focus."""
    code, _ = xdotool("key", "--clearmodifiers", *keys)
    if code != 0:
        raise TestFailure(f"xdotool could not type {keys}")



def reexec_with_system_python():
    """pyatspi belongs to the system's Python (Debian package
    python3-pyatspi): runs this script again with it when the Python on PATH
    lacks it. True when pyatspi cannot be had at all."""
    if any(os.path.isdir(os.path.join(folder, "pyatspi")) for folder in sys.path if folder):
        return False
    if os.access(SYSTEM_PYTHON, os.X_OK) and not os.environ.get("TOLVANIR_E2E_REEXEC"):
        os.environ["TOLVANIR_E2E_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, os.path.abspath(sys.argv[0])] + sys.argv[1:])
    print("FAIL: pyatspi cannot be imported (Debian package python3-pyatspi)", flush=True)
    return True


def run_test(description, run, whole_seconds, folder_prefix, dump_option=False):
    """The frame of an end-to-end test: arguments, the system's Python,
    a deadline for everything, a temporary folder, and clean-up of every
    process it started, whatever happens. Returns the exit status."""
    global END_BY
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    if dump_option:
        parser.add_argument("--dump", action="store_true", help="print the accessible tree before and after the run")
    args = parser.parse_args()

    if reexec_with_system_python():
        return 1
    END_BY = time.monotonic() + whole_seconds

    def stop(signum, frame):
        if signum == signal.SIGALRM:
            raise Deadline(f"the whole test took more than {whole_seconds}s")
        raise Deadline(f"stopped by signal {signum}")

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGALRM):
        signal.signal(sig, stop)
    signal.alarm(whole_seconds + 5)

    folder = tempfile.mkdtemp(prefix=folder_prefix)
    processes = Processes()
    result = 1
    try:
        run(args, folder, processes)
        result = 0
    except (TestFailure, Deadline) as error:
        print(f"FAIL: {error}", flush=True)
    except Exception:
        print("FAIL: unexpected error", flush=True)
        traceback.print_exc()
    finally:
        signal.alarm(0)
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, signal.SIG_IGN)   # clean up first; every step of it is bounded
        processes.end_all()
        if result != 0:
            for name in ("xvfb.log", "session-bus.log"):
                print(f"---- {name} ----\n{tail(os.path.join(folder, name), 15)}", flush=True)
        if args.keep:
            log(f"kept {folder}")
        else:
            shutil.rmtree(folder, ignore_errors=True)
    log("PASS" if result == 0 else "FAILED")
    return result
