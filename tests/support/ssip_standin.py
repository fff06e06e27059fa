#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for speech-dispatcher: speaks SSIP on a Unix socket and records
every message it is asked to speak, instead of speaking it.

Used by the tests as the speech service that SPEECHD_ADDRESS names
("unix_socket:PATH"). It answers the commands that clients send (libspeechd,
and screen readers through python3-speechd) with the replies of the protocol;
each SPEAK is recorded with the client's name, number, language and priority
at that moment. Its voices speak Japanese, Esperanto and English unless told
otherwise; a language it is told to refuse is answered SET LANGUAGE with an
error, as a service that does not know it.

As a program: ssip_standin.py --socket PATH --log FILE [--delay SECONDS]
[--voices ja,eo,en] [--refuse LANG,...] [--list-delay SECONDS] writes one JSON
object per spoken message to FILE (flushed at once) and runs until it is
terminated; with --delay it answers each message that much late, as a slow
service does, and with --list-delay its list of voices.
"""

import argparse
import json
import os
import signal
import socket
import sys
import threading
import time


class Client:
    def __init__(self, standin, connection, number):
        self.standin = standin
        self.connection = connection
        self.number = number
        self.settings = {"client_name": "", "language": "", "priority": "text"}
        self.buffer = b""

    def read_line(self):
        while b"\r\n" not in self.buffer:
            data = self.connection.recv(65536)
            if not data:
                return None
            self.buffer += data
        line, self.buffer = self.buffer.split(b"\r\n", 1)
        return line.decode("utf-8", "replace")

    def reply(self, *lines):
        """The last line carries the code and a space, the others a dash."""
        out = "".join(lines[:-1]) + lines[-1]
        self.connection.sendall(out.encode("utf-8"))

    def serve(self):
        try:
            while True:
                line = self.read_line()
                if line is None:
                    return
                if not self.command(line):
                    return
        except OSError:
            return
        finally:
            try:
                self.connection.close()
            except OSError:
                pass

    def command(self, line):
        words = line.split(" ")
        verb = words[0].upper()
        if verb == "SET" and len(words) >= 3:
            return self.set(words[2].upper(), " ".join(words[3:]))
        if verb == "SPEAK":
            self.reply("230 OK RECEIVING DATA\r\n")
            text = self.receive_text()
            if text is None:
                return False
            number = self.standin.record(self, text)
            if self.standin.delay:
                time.sleep(self.standin.delay)   # a service slow to answer
            self.reply(f"225-{number}\r\n", "225 OK MESSAGE QUEUED\r\n")
            return True
        if verb in ("CHAR", "KEY", "SOUND_ICON"):
            self.reply(f"225-{self.standin.next_id()}\r\n", "225 OK MESSAGE QUEUED\r\n")
            return True
        if verb in ("CANCEL", "STOP"):
            self.standin.record_command(self, verb)
            self.reply("210 OK CANCELED\r\n" if verb == "CANCEL" else "210 OK STOPPED\r\n")
            return True
        if verb in ("PAUSE", "RESUME"):
            self.reply("210 OK PAUSED\r\n" if verb == "PAUSE" else "210 OK RESUMED\r\n")
            return True
        if verb == "BLOCK":
            inside = len(words) > 1 and words[1].upper() == "BEGIN"
            self.reply("260 OK INSIDE BLOCK\r\n" if inside else "261 OK OUTSIDE BLOCK\r\n")
            return True
        if verb == "LIST":
            what = words[1].upper() if len(words) > 1 else ""
            if what == "OUTPUT_MODULES":
                self.reply("250-standin\r\n", "250 OK MODULE LIST SENT\r\n")
            elif what == "SYNTHESIS_VOICES":
                if self.standin.list_delay:
                    time.sleep(self.standin.list_delay)   # a service loading its voices
                voices = [f"249-standin-{language}\t{language}\tnone\r\n" for language in self.standin.voices]
                self.reply(*voices, "249 OK VOICE LIST SENT\r\n")
            elif what == "VOICES":
                self.reply("249-MALE1\r\n", "249 OK VOICE LIST SENT\r\n")
            else:
                self.reply("249 OK LIST SENT\r\n")
            return True
        if verb == "GET":
            self.reply("251-0\r\n", "251 OK GET RETURNED\r\n")
            return True
        if verb == "HISTORY":
            self.reply(f"240-{self.number}\r\n", "240 OK CLIENT ID SENT\r\n")
            return True
        if verb == "QUIT":
            self.reply("231 HAPPY HACKING\r\n")
            return False
        # Anything else a client may set up is taken as done.
        self.reply("299 OK\r\n")
        return True

    def set(self, what, value):
        codes = {"CLIENT_NAME": "208 OK CLIENT NAME SET", "LANGUAGE": "201 OK LANGUAGE SET",
                 "PRIORITY": "202 OK PRIORITY SET", "NOTIFICATION": "222 OK NOTIFICATION SET"}
        if what == "CLIENT_NAME":
            self.settings["client_name"] = value
        elif what == "LANGUAGE":
            if value.split("-")[0].lower() in self.standin.refused:
                self.reply("410 ERR INVALID PARAMETER\r\n")
                return True
            self.settings["language"] = value
        elif what == "PRIORITY":
            self.settings["priority"] = value.lower()
        self.reply(codes.get(what, f"203 OK {what} SET") + "\r\n")
        return True

    def receive_text(self):
        lines = []
        while True:
            line = self.read_line()
            if line is None:
                return None
            if line == ".":
                return "\n".join(lines)
            lines.append(line[1:] if line.startswith("..") else line)


class StandIn:
    """Serves SSIP on a Unix socket in a thread of its own."""

    def __init__(self, path, log_path=None, delay=0.0, voices=("ja", "eo", "en"), refused=(), list_delay=0.0):
        self.path = path
        self.log_path = log_path
        self.delay = delay     # seconds each SPEAK waits before its answer
        self.voices = list(voices)     # the languages of its synthesis voices
        self.refused = set(refused)    # languages SET LANGUAGE answers with an error
        self.list_delay = list_delay   # seconds LIST SYNTHESIS_VOICES takes
        self.lock = threading.Lock()
        self.messages = []     # every SPEAK: dicts of client_name, language, priority, text
        self.commands = []     # CANCEL and STOP, with the client's name
        self._id = 0
        self._clients = 0
        if os.path.exists(path):
            os.unlink(path)
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(16)
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def next_id(self):
        with self.lock:
            self._id += 1
            return self._id

    def record(self, client, text):
        entry = dict(client.settings, client=client.number, text=text)
        with self.lock:
            self._id += 1
            self.messages.append(entry)
            if self.log_path:
                with open(self.log_path, "a", encoding="utf-8") as log:
                    log.write(json.dumps(entry, ensure_ascii=False) + "\n")
            return self._id

    def record_command(self, client, verb):
        with self.lock:
            self.commands.append((client.settings["client_name"], verb))

    def texts(self, client=None):
        """The texts spoken, by every client or by those whose name holds client."""
        with self.lock:
            return [m["text"] for m in self.messages if client is None or client in m["client_name"]]

    def _accept(self):
        while True:
            try:
                connection, _ = self.server.accept()
            except OSError:
                return
            self._clients += 1
            client = Client(self, connection, self._clients)
            threading.Thread(target=client.serve, daemon=True).start()

    def close(self):
        try:
            self.server.close()
        finally:
            if os.path.exists(self.path):
                os.unlink(self.path)


def main():
    parser = argparse.ArgumentParser(description="SSIP stand-in that records what it is asked to speak")
    parser.add_argument("--socket", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--delay", type=float, default=0.0,
                        help="seconds each SPEAK waits before its answer, as a slow service")
    parser.add_argument("--voices", default="ja,eo,en",
                        help="the languages of its voices, comma-separated")
    parser.add_argument("--refuse", default="",
                        help="languages SET LANGUAGE refuses, comma-separated")
    parser.add_argument("--list-delay", type=float, default=0.0,
                        help="seconds LIST SYNTHESIS_VOICES takes, as a service loading its voices")
    args = parser.parse_args()
    standin = StandIn(args.socket, args.log, args.delay,
                      voices=[v for v in args.voices.split(",") if v],
                      refused=[r for r in args.refuse.split(",") if r], list_delay=args.list_delay)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    print("ready", flush=True)
    stop.wait()
    standin.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
