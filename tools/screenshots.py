#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of Tolvanir's windows for the README and the AppStream metadata.

Starts the program on its own X display (Xvfb) against the fixture web of the
end-to-end test (tests/fixtures, served on 127.0.0.1 under the same host
keys), builds the lists with Alt+L, and saves PNG pictures of the main window
with its lists and of the saved-file screen (opened with Alt+M) into the
output folder. Keys are typed with xdotool; pictures are taken with
ImageMagick's import (Debian packages xvfb, xdotool, imagemagick).

usage: screenshots.py --binary PATH/tolvanir --fixtures tests/fixtures --out docs/screenshots
"""

import argparse
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import e2e_frame as e2e  # noqa: E402  (the fixture web, Xvfb and process handling)

WHOLE_RUN_SECONDS = 180
FILES_SCREEN_TITLE = "tolvanir\u3000MP3ファイル画面"
MAIN_PICTURE = "main-window.png"
FILES_PICTURE = "saved-files.png"
PODCASTS_PICTURE = "podcasts.png"
EMPTY_PAGE = b"<html><body></body></html>"
# The program's home during the run; its download folder shows in the main
# window's picture, so it has a name that reads well.
HOME_FOLDER = os.path.join(tempfile.gettempdir(), "tolvanir-screenshots")
# Sizes of the saved files shown on the saved-file screen (sparse files).
SAVED_SIZES = [14_623_744, 9_437_184, 28_311_552, 6_291_456, 19_922_944]


class Failure(Exception):
    pass


class EmptyPageForUnknownPaths(dict):
    """Routes of the fixture web; a path without a route is an empty page
    rather than an error, so that no message box stops the run."""

    def get(self, key, default=None):
        return super().get(key, EMPTY_PAGE)


def log(text):
    print(f"[screenshots] {text}", flush=True)


def xdotool(env, *args, check=True):
    """xdotool's output, a line each."""
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise Failure(f"xdotool {' '.join(args)}: {result.stderr.strip() or result.returncode}")
    return result.stdout.splitlines()


def visible_windows(env, title):
    """The shown windows whose title is exactly the given one."""
    found = []
    for window in xdotool(env, "search", "--onlyvisible", "--name", ".", check=False):
        names = xdotool(env, "getwindowname", window, check=False)
        if names == [title]:
            found.append(window)
    return found


def wait_for(what, seconds, probe, interval=0.2):
    limit = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > limit:
            raise Failure(f"timed out after {seconds}s waiting for {what}")
        time.sleep(interval)


def press(env, window, keys):
    """Gives the window the keyboard and types keys on it, as a user would."""
    xdotool(env, "windowfocus", "--sync", window)
    xdotool(env, "key", "--clearmodifiers", keys)


def take_picture(env, window, path):
    # No time stamps in the file, so that an unchanged window gives the same file.
    subprocess.run(["import", "-window", window, "-strip", "-define", "png:exclude-chunks=date,time", path],
                   env=env, check=True, timeout=60)
    log(f"saved {path}")


def program_version(binary):
    text = subprocess.run([binary, "--version"], capture_output=True, text=True, timeout=30, check=True).stdout
    return text.split()[-1]


def wait_until_quiet(web, seconds, quiet=2.0):
    """Waits for the list building run: requests came, then none for a while."""
    limit = time.monotonic() + seconds
    seen, since = 0, time.monotonic()
    while time.monotonic() < limit:
        with web.lock:
            count = len(web.requests)
        if count != seen:
            seen, since = count, time.monotonic()
        elif seen and time.monotonic() - since >= quiet:
            return seen
        time.sleep(0.1)
    raise Failure(f"the list building run did not end within {seconds}s ({seen} requests)")


def prepare_home(folder, fixtures, web, keys, whole_address_keys):
    for name in (".runtime", ".config", ".cache", ".local/share", "radio"):
        os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
    for line in e2e.fixture_lines(os.path.join(fixtures, "list-mode", "routes.txt")):
        key, path, page = line.split()
        with open(os.path.join(fixtures, "pages", page), encoding="utf-8") as f:
            web.routes[(key, path)] = web.with_sites(f.read()).encode("utf-8")
    hosts = ["[hosts]"]
    for key in keys:
        site = web.site(key)
        hosts.append(f"{key}=http://{site}/x" if key in whole_address_keys else f"{key}={site}")
    hosts += ["[network]", "page_timeout=10", ""]
    hosts_file = os.path.join(folder, "hosts.ini")
    with open(hosts_file, "w", encoding="utf-8") as f:
        f.write("\n".join(hosts))
    radio = os.path.join(folder, "radio")
    with open(os.path.join(folder, ".config", "tolvanir.ini"), "w", encoding="utf-8") as f:
        f.write(f"[TOLVANIR]\nmp3=2\nmes=1\nhozon={radio}\n")
    saved = e2e.fixture_lines(os.path.join(fixtures, "list-mode", "saved.txt"))
    for i, name in enumerate(saved):
        with open(os.path.join(radio, name), "wb") as f:
            f.truncate(SAVED_SIZES[i % len(SAVED_SIZES)])
    return hosts_file


def run(args, folder, processes):
    binary = os.path.abspath(args.binary)
    fixtures = os.path.abspath(args.fixtures)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            raise Failure(f"{tool} is missing (Debian packages xvfb, xdotool, imagemagick)")
    title = "Tolvanir " + program_version(binary)

    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS",
                        "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY")}
    # A home like a user's: its own folders hidden, so that the saved-file
    # screen's folder list shows only the download folder beside them.
    env.update({
        "HOME": folder,
        "XDG_RUNTIME_DIR": os.path.join(folder, ".runtime"),
        "XDG_CONFIG_HOME": os.path.join(folder, ".config"),
        "XDG_CACHE_HOME": os.path.join(folder, ".cache"),
        "XDG_DATA_HOME": os.path.join(folder, ".local", "share"),
        "no_proxy": "127.0.0.1,localhost",
        "LANG": "ja_JP.UTF-8",
        "QT_QPA_PLATFORM": "xcb",
    })
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    env["DISPLAY"] = e2e.start_xvfb(processes, env, folder)
    log(f"Xvfb on display {env['DISPLAY']}")

    keys, whole_address_keys = e2e.host_keys(fixtures)
    web = e2e.FixtureWeb(keys)
    web.routes = EmptyPageForUnknownPaths()
    feeds = e2e.serve_podcasts(folder, fixtures)
    try:
        hosts_file = prepare_home(folder, fixtures, web, keys, whole_address_keys)
        with open(hosts_file, "a", encoding="utf-8") as f:
            f.write("\n".join(feeds.connect_section()) + "\n")
        env["CURL_CA_BUNDLE"] = feeds.ca_file
        program = processes.start("tolvanir", [binary, "--hosts", hosts_file], env,
                                  os.path.join(folder, "tolvanir.log"))

        def one_main_window():
            if program.poll() is not None:
                raise Failure(f"tolvanir ended with status {program.returncode}")
            found = visible_windows(env, title)
            return found[0] if len(found) == 1 else None

        main = wait_for(f"the window {title!r}", 30, one_main_window)
        time.sleep(1.0)   # the splash window hides right after the main window shows
        main = wait_for(f"the window {title!r}", 10, one_main_window)
        log(f"main window {main}; building the lists with Alt+L")
        press(env, main, "alt+l")
        count = wait_until_quiet(web, 120)
        time.sleep(1.0)
        log(f"lists built ({count} requests)")
        take_picture(env, main, os.path.join(out, MAIN_PICTURE))

        log("opening the saved-file screen with Alt+M")
        press(env, main, "alt+m")
        files = wait_for(f"the window {FILES_SCREEN_TITLE!r}", 20,
                         lambda: (visible_windows(env, FILES_SCREEN_TITLE) or [None])[0])
        time.sleep(1.5)
        take_picture(env, files, os.path.join(out, FILES_PICTURE))

        log("back with Alt+R, the podcast screen with Alt+P, Kern.punkto's episodes")
        press(env, files, "alt+r")
        main = wait_for(f"the window {title!r}", 20, one_main_window)
        press(env, main, "alt+p")
        podcasts = wait_for(f"the window {e2e.PODCASTS_TITLE!r}", 20,
                            lambda: (visible_windows(env, e2e.PODCASTS_TITLE) or [None])[0])
        time.sleep(3.0)   # the refresh
        for key in ("Down", "Down", "Right"):
            press(env, podcasts, key)
        time.sleep(1.5)
        take_picture(env, podcasts, os.path.join(out, PODCASTS_PICTURE))
    finally:
        feeds.close()
        web.close()


def fresh_home():
    """HOME_FOLDER, empty; refused when it is not this user's own folder."""
    try:
        info = os.lstat(HOME_FOLDER)
    except FileNotFoundError:
        os.mkdir(HOME_FOLDER, 0o700)
        return HOME_FOLDER
    if not stat.S_ISDIR(info.st_mode) or info.st_uid != os.getuid():
        raise Failure(f"{HOME_FOLDER} is not a folder of this user's own")
    for name in os.listdir(HOME_FOLDER):
        path = os.path.join(HOME_FOLDER, name)
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        else:
            os.unlink(path)
    os.chmod(HOME_FOLDER, 0o700)
    return HOME_FOLDER


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    args = parser.parse_args()

    e2e.END_BY = time.monotonic() + WHOLE_RUN_SECONDS   # the e2e helpers' own deadline
    processes = e2e.Processes()
    result = 1
    folder = HOME_FOLDER
    try:
        folder = fresh_home()
        run(args, folder, processes)
        result = 0
    except (Failure, e2e.TestFailure, subprocess.SubprocessError) as error:
        print(f"FAIL: {error}", flush=True)
        print(e2e.tail(os.path.join(folder, "tolvanir.log")), flush=True)
    finally:
        processes.end_all()
        if args.keep:
            log(f"kept {folder}")
        else:
            shutil.rmtree(folder, ignore_errors=True)
    return result


if __name__ == "__main__":
    sys.exit(main())
