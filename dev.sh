#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tolvanir's two set-up commands on Debian 12:
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test
# and, for releases and developers:
#   ./dev.sh package          build the Debian package build/package/tolvanir_*.deb
#   ./dev.sh screenshots      take the pictures in docs/screenshots/ anew
#   ./dev.sh fuzz [SECONDS] [TARGET...]
#                             build the fuzz targets with clang and libFuzzer,
#                             run each (or the TARGETs named) for SECONDS
#                             (default 60)
set -euo pipefail
cd "$(dirname "$0")"

BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
                qt6-translations-l10n fonts-noto-cjk libspeechd-dev libcurl4-openssl-dev libssl-dev ca-certificates libmpv-dev
                libsqlite3-dev qt6-tools-dev qt6-l10n-tools)
TEST_PACKAGES=(xvfb xauth dbus dbus-x11 at-spi2-core python3 python3-pyatspi xdotool)
# The https tests make a CA of their own with openssl; the download
# benchmark runs curl beside the program.
TEST_PACKAGES+=(openssl curl)
# The install and package checks: the desktop's validators, the manual page
# reader, cpack's Debian tools.
TEST_PACKAGES+=(desktop-file-utils appstream man-db groff-base dpkg-dev file)
# The screen reader in the loop: Orca, speaking through the speech service's
# Python client to the tests' stand-in.
TEST_PACKAGES+=(orca python3-speechd)
# The feed tests' certificate authority, made for each run.
TEST_PACKAGES+=(openssl)
# The player's tests: fixtures made with ffmpeg, a private PulseAudio whose
# null sink is recorded, a session bus of their own for the media keys; the
# player's benchmark runs the mpv command line beside it.
TEST_PACKAGES+=(ffmpeg pulseaudio pulseaudio-utils mpv)
PACKAGE_PACKAGES=(dpkg-dev file)
SCREENSHOT_PACKAGES=(xvfb xauth xdotool imagemagick python3)
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(nproc)"
}

# ---- releases: the Debian package and the screenshots ----

package() {
    install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    build
    rm -f build/package/tolvanir_*.deb
    cpack -G DEB --config build/CPackConfig.cmake -B build/package
    ls build/package/tolvanir_*.deb
}

screenshots() {
    install_missing "${BUILD_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}"
    build
    python3 tools/screenshots.py --binary build/src/tolvanir --fixtures tests/fixtures --out docs/screenshots
}

case "${1:-}" in
    run)
        shift
        install_missing "${BUILD_PACKAGES[@]}"
        build
        exec ./build/src/tolvanir "$@"
        ;;
    test)
        install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        build
        ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 900
        ;;
    package)
        package
        ;;
    screenshots)
        screenshots
        ;;
    fuzz)
        seconds="${2:-60}"
        case "$seconds" in (*[!0-9]*|'') echo "usage: $0 fuzz [SECONDS] [TARGET...]" >&2; exit 2 ;; esac
        shift $(( $# < 2 ? $# : 2 ))
        install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
        CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANIR_FUZZ=ON \
            -DTOLVANIR_BUILD_TESTS=OFF -DTOLVANIR_BUILD_BENCH=OFF
        cmake --build build-fuzz -j"$(nproc)" --target fuzz_all
        failed=()
        targets=("$@")
        [ ${#targets[@]} -gt 0 ] || mapfile -t targets < build-fuzz/fuzz/targets.txt
        for target in "${targets[@]}"; do
            if ! grep -qx -- "$target" build-fuzz/fuzz/targets.txt; then
                echo "unknown fuzz target: $target" >&2
                exit 2
            fi
            mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target"
            echo "== $target: $seconds s"
            # New inputs go to build-fuzz/corpus; the committed corpus is read.
            # Inputs may grow to 1 MB: room for documents nested tens of
            # thousands deep, far past the readers' bound of 256 levels.
            if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -max_len=1048576 \
                    -dict=fuzz/markers.dict \
                    -artifact_prefix="build-fuzz/crashes/$target/" -print_final_stats=1 \
                    "build-fuzz/corpus/$target" "fuzz/corpus/$target"; then
                failed+=("$target")
            fi
        done
        if [ ${#failed[@]} -gt 0 ]; then
            echo "Failed: ${failed[*]}; the inputs are in build-fuzz/crashes/. Mend the fault, then add each" >&2
            echo "input to fuzz/corpus/<target>/ so that the tests replay it from then on." >&2
            exit 1
        fi
        ;;
    *)
        echo "usage: $0 run|test|package|screenshots|fuzz [SECONDS] [TARGET...]" >&2
        exit 2
        ;;
esac
