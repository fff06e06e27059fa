#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of Tolvanir's built-in player, heard for real.

A private PulseAudio with a null sink runs on the test's own session, and
its monitor is recorded. The podcast screen's Kern.punkto feed comes over
https (the hosts file's [connect] section, a CA made for the run), its
newest episode's audio from a second https name on the same host: a tone
of two minutes with three chapters (ID3 CHAP), made with ffmpeg for the run.
Download mode 0: Enter plays the episode as a stream in the player window;
sound flows while it plays and stops while it is paused (Space); T and F1
say the position; Right moves it by 10 s; PageDown says the second
chapter's title; the position field reads it through the accessibility
bus; Alt+R goes back while it plays on, Alt+V comes back; Enter again on
the same episode goes on where it was ("前回の続き", within 5 s); Alt+X
ends the program, and started again, Enter on the episode goes on where
Alt+X left it.

usage: test_player.py --binary PATH/tolvanir --fixtures PATH/tests/fixtures
"""

import array
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_frame as e2e  # noqa: E402
from e2e_frame import TestFailure, log, wait_until  # noqa: E402

WHOLE_TEST_SECONDS = 160
PLAYER_TITLE = "tolvanir\u3000再生画面"
AUDIO_HOST = "localhost"
CHAPTERS = [(0, "Enkonduko"), (30, "Kongresoj en 2025"), (90, "Fino")]
AUDIO_SECONDS = 120
SINK = "tolvanir_test"
RATE = 8000


def make_audio(folder):
    """A tone of two minutes with its chapters, as MP3 with ID3 CHAP frames."""
    meta = os.path.join(folder, "chapters.txt")
    with open(meta, "w", encoding="utf-8") as f:
        f.write(";FFMETADATA1\n")
        for i, (start, title) in enumerate(CHAPTERS):
            end = CHAPTERS[i + 1][0] if i + 1 < len(CHAPTERS) else AUDIO_SECONDS
            f.write(f"[CHAPTER]\nTIMEBASE=1/1000\nSTART={start * 1000}\nEND={end * 1000}\ntitle={title}\n")
    out = os.path.join(folder, "episode.mp3")
    done = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           f"sine=frequency=440:sample_rate=22050:duration={AUDIO_SECONDS}", "-i", meta,
                           "-map_metadata", "1", "-map_chapters", "1", "-ac", "1", "-c:a", "libmp3lame",
                           "-b:a", "32k", "-id3v2_version", "3", out],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    if done.returncode != 0:
        raise TestFailure(f"ffmpeg failed (Debian package ffmpeg): {done.stdout.decode(errors='replace')[-300:]}")
    with open(out, "rb") as f:
        return f.read()


def start_pulse(session):
    """A PulseAudio of the test's own with a null sink; the program finds it
    through PULSE_SERVER. Returns the server's address."""
    folder = session.folder
    socket_path = os.path.join(folder, "runtime", "pulse-test.sock")
    script = os.path.join(folder, "pulse.pa")
    with open(script, "w", encoding="ascii") as f:
        f.write(f"load-module module-null-sink sink_name={SINK} rate=44100\n"
                f"set-default-sink {SINK}\n"
                f"load-module module-native-protocol-unix auth-anonymous=1 socket={socket_path}\n")
    env = dict(session.env)
    session.processes.start("pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                           "--use-pid-file=no", "--system=false", "-F", script,
                                           "--log-target=stderr"], env, os.path.join(folder, "pulse.log"))
    address = "unix:" + socket_path
    wait_until("PulseAudio (Debian packages pulseaudio, pulseaudio-utils)", 20, lambda: os.path.exists(socket_path))
    session.env["PULSE_SERVER"] = address
    return address


class Recorder:
    """The null sink's monitor, recorded as 16-bit mono at 8 kHz."""

    def __init__(self, session):
        self.path = os.path.join(session.folder, "monitor.raw")
        self.started = time.monotonic()
        env = dict(session.env)
        out = open(self.path, "wb")
        self.process = subprocess.Popen(["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le",
                                         f"--rate={RATE}", "--channels=1", "--latency-msec=50"],
                                        env=env, stdout=out, stderr=subprocess.DEVNULL, start_new_session=True)
        out.close()
        session.processes.started.append(("parec", self.process))

    def loudness(self, seconds):
        """The RMS of the last `seconds` recorded."""
        with open(self.path, "rb") as f:
            data = f.read()
        samples = array.array("h")
        samples.frombytes(data[: len(data) // 2 * 2])
        tail = samples[-int(seconds * RATE):]
        if len(tail) < seconds * RATE * 0.8:
            return 0.0
        return (sum(s * s for s in tail) / len(tail)) ** 0.5

    def wait_for_sound(self, what, seconds=15):
        return wait_until(what, seconds, lambda: self.loudness(0.5) > 500, interval=0.2)

    def wait_for_silence(self, what, seconds=10):
        return wait_until(what, seconds, lambda: self.loudness(1.0) < 50, interval=0.2)


def serve(folder, fixtures, session):
    """The podcast feeds over https, Kern.punkto's newest episode pointing at
    the audio host (a name that resolves to 127.0.0.1 without the hosts
    file, so that the player reaches it as it reaches any web address)."""
    feeds = e2e.SecureFeedHost(folder, e2e.PODCAST_HOSTS + [AUDIO_HOST])
    rss = "application/rss+xml; charset=UTF-8"
    audio_url = f"https://{AUDIO_HOST}:{feeds.port}{e2e.KERN_AUDIO_PATH}"
    with open(os.path.join(fixtures, "podcasts", "kern-punkto.xml"), "rb") as f:
        kern = f.read().replace(b"https://kern.punkto.info" + e2e.KERN_AUDIO_PATH.encode(), audio_url.encode())
    with open(os.path.join(fixtures, "podcasts", "pola-retradio.xml"), "rb") as f:
        feeds.routes[("pola-retradio.org", "/feed/")] = (200, f.read(), rss)
    feeds.routes[("kern.punkto.info", "/feed/mp3/")] = (200, kern, rss)
    feeds.routes[(AUDIO_HOST, e2e.KERN_AUDIO_PATH)] = (200, make_audio(folder), "audio/mpeg")
    with open(session.hosts_file, "a", encoding="utf-8") as f:
        f.write("\n" + "\n".join(feeds.connect_section()) + "\n")
    session.env["CURL_CA_BUNDLE"] = feeds.ca_file
    return feeds


def seconds_of(text):
    match = re.fullmatch(r"(\d+):(\d\d)", text.strip())
    if not match:
        raise TestFailure(f"{text!r} is no position")
    return int(match.group(1)) * 60 + int(match.group(2))


def said_since(speech, mark):
    with speech.lock:
        return [m["text"] for m in speech.messages[mark:] if "tolvanir" in m["client_name"]]


def field(bus, window, name):
    p = bus.pyatspi
    found = [acc for acc in bus.descendants(window, skip_inside=(p.ROLE_MENU_BAR,))
             if acc.getRole() in (p.ROLE_ENTRY, p.ROLE_TEXT) and acc.name == name]
    if not found:
        raise TestFailure(f"no field {name!r} in the player window")
    text = found[0].queryText()
    return text.getText(0, text.characterCount)


class Listener:
    """Types keys and hears the program's announcements (the speech stand-in)."""

    def __init__(self, session, running):
        self.session = session
        self.running = running
        self.mark = 0

    def key(self, window_title, *keys):
        with self.session.speech.lock:
            self.mark = len(self.session.speech.messages)
        e2e.type_keys(window_title, *keys)

    def hear(self, what, probe, seconds=10):
        return wait_until(what, seconds, lambda: self.running() and [t for t in said_since(self.session.speech, self.mark)
                                                                      if probe(t)])[0]


def open_kern_episode(bus, listener, title=e2e.WINDOW_TITLE):
    """Alt+P, Kern.punkto's newest episode, Enter."""
    listener.key(title, "alt+p")
    window = wait_until("the podcast screen", 15, lambda: [w for w in bus.windows()
                                                            if w.name == e2e.PODCASTS_TITLE and bus.showing(w)])
    log("the podcast screen is open")
    time.sleep(1)
    e2e.type_keys(e2e.PODCASTS_TITLE, "Down", "Down", "Right")
    time.sleep(1)
    listener.key(e2e.PODCASTS_TITLE, "Return")
    return window


def check(session, bus, recorder):
    program = session.program

    def running():
        return e2e.still_running(program)

    listener = Listener(session, running)
    e2e.wait_for_main_window(bus, program)
    open_kern_episode(bus, listener)
    player = wait_until("the player window", 20, lambda: running() and [w for w in bus.windows()
                                                                        if w.name == PLAYER_TITLE and bus.showing(w)])[0]
    log("Enter: the player window is open")
    recorder.wait_for_sound("sound from the stream", 20)
    log(f"sound flows: RMS {recorder.loudness(0.5):.0f}")

    listener.key(PLAYER_TITLE, "space")
    listener.hear("一時停止", lambda t: t == "一時停止")
    recorder.wait_for_silence("silence while paused")
    log(f"Space: paused, RMS {recorder.loudness(1.0):.0f}")
    listener.key(PLAYER_TITLE, "space")
    listener.hear("再生", lambda t: t == "再生")
    recorder.wait_for_sound("sound again")
    log("Space: plays again")

    listener.key(PLAYER_TITLE, "t")
    before = seconds_of(listener.hear("T: the position", lambda t: re.fullmatch(r"\d+:\d\d", t)))
    listener.key(PLAYER_TITLE, "F1")
    report = listener.hear("F1", lambda t: t.startswith("フォーカスは"))
    if not re.fullmatch(r"フォーカスは題名\u3000\d+:\d\d / 2:00\u3000チャプター Enkonduko\u3000速度 1\.0倍", report):
        raise TestFailure(f"F1 said {report!r}")
    log(f"T said {before} s, F1 said {report!r}")

    listener.key(PLAYER_TITLE, "Right")
    after = seconds_of(listener.hear("Right: the new position", lambda t: re.fullmatch(r"\d+:\d\d", t)))
    if not 9 <= after - before <= 12:
        raise TestFailure(f"Right moved the position from {before} s to {after} s")
    listener.key(PLAYER_TITLE, "Next")
    listener.hear("PageDown: the second chapter", lambda t: t == CHAPTERS[1][1])
    position = wait_until("the position field", 5, lambda: seconds_of(field(bus, player, "位置").split(" / ")[0]) >= 30
                          and field(bus, player, "位置"))
    log(f"PageDown said {CHAPTERS[1][1]!r}; the position field reads {position!r}")

    # Alt+R: back to the podcast screen while it plays on; Alt+V comes back.
    listener.key(PLAYER_TITLE, "alt+r")
    wait_until("the podcast screen again", 10, lambda: [w for w in bus.windows()
                                                        if w.name == e2e.PODCASTS_TITLE and bus.showing(w)])
    time.sleep(1.5)
    recorder.wait_for_sound("sound while the podcast screen is back")
    listener.key(e2e.PODCASTS_TITLE, "alt+v")
    wait_until("the player window again", 10, lambda: bus.showing(player))
    listener.key(PLAYER_TITLE, "space")
    listener.hear("一時停止", lambda t: t == "一時停止")
    listener.key(PLAYER_TITLE, "t")
    kept = seconds_of(listener.hear("the paused position", lambda t: re.fullmatch(r"\d+:\d\d", t)))

    # The same episode again: it goes on where it was.
    listener.key(PLAYER_TITLE, "alt+r")
    time.sleep(1)
    listener.key(e2e.PODCASTS_TITLE, "Return")
    resumed = listener.hear("前回の続き", lambda t: t.startswith("前回の続き "))
    at = seconds_of(resumed.removeprefix("前回の続き ").removesuffix(" から再生します"))
    if abs(at - kept) > 5:
        raise TestFailure(f"kept at {kept} s, but {resumed!r}")
    recorder.wait_for_sound("sound from where it was")
    log(f"Enter again: {resumed!r}")

    # Alt+X ends the program as before, playback or not, and keeps the
    # position: started again, the episode goes on from there.
    listener.key(PLAYER_TITLE, "t")
    leaving = seconds_of(listener.hear("the position before Alt+X", lambda t: re.fullmatch(r"\d+:\d\d", t)))
    listener.key(PLAYER_TITLE, "alt+x")
    e2e.answer_exit_box(bus, program, "Alt+X")
    log(f"Alt+X at {leaving} s: the program ended")
    return leaving


def check_restart(session, leaving):
    """The program started again: Enter on the same episode goes on where
    the last run left it."""
    program = session.start_program()
    bus = e2e.Bus(program.pid)

    def running():
        return e2e.still_running(program)

    listener = Listener(session, running)
    e2e.wait_for_main_window(bus, program)
    open_kern_episode(bus, listener)
    resumed = listener.hear("前回の続き after a restart", lambda t: t.startswith("前回の続き "), seconds=20)
    at = seconds_of(resumed.removeprefix("前回の続き ").removesuffix(" から再生します"))
    if abs(at - leaving) > 5:
        raise TestFailure(f"left at {leaving} s, but started again with {resumed!r}")
    log(f"started again, Enter: {resumed!r}")
    listener.key(PLAYER_TITLE, "alt+x")
    e2e.answer_exit_box(bus, program, "Alt+X")


def with_player_session(args, folder, processes, body):
    """The session of the player's tests: speech to the stand-in, download
    mode 0, a private PulseAudio recorded, the feeds and the audio served;
    runs body(session, recorder, feeds) and cleans up."""
    session = e2e.Session(args, folder, processes, mes=3, download_mode=0, playback_method=0)
    feeds = None
    try:
        start_pulse(session)
        recorder = Recorder(session)
        feeds = serve(folder, session.fixtures, session)
        body(session, recorder, feeds)
    finally:
        if feeds is not None:
            feeds.close()
        session.close()


def run_program(session, recorder, feeds):
    program = session.start_program()
    bus = e2e.Bus(program.pid)
    try:
        leaving = check(session, bus, recorder)
        bus = None
        check_restart(session, leaving)
    except BaseException:
        if bus is None:
            bus = e2e.Bus(session.program.pid)
            program = session.program
        e2e.report_failure(bus, program, session.program_log, session.web)
        with session.speech.lock:
            print("---- said ----\n" + "\n".join(m["text"] for m in session.speech.messages[-30:]), flush=True)
        with feeds.lock:
            print("---- secure host ----\n" + "\n".join(feeds.requests[-20:]), flush=True)
        print(f"---- pulseaudio ----\n{e2e.tail(os.path.join(session.folder, 'pulse.log'), 15)}", flush=True)
        raise


def run(args, folder, processes):
    with_player_session(args, folder, processes, run_program)


if __name__ == "__main__":
    sys.exit(e2e.run_test(__doc__.splitlines()[0], run, WHOLE_TEST_SECONDS, "tolvanir-player-"))
