# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes
# tolvanir_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tolvanir")
set(CPACK_PACKAGE_VENDOR "Tolvanir developers")
set(CPACK_PACKAGE_CONTACT "Tolvanir developers <dev@tolvanir.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Esperanto radio broadcasts for screen-reader and keyboard users")
set(CPACK_PACKAGE_DESCRIPTION
"Tolvanir is a desktop client for Esperanto radio broadcasts, with a Japanese
user interface made for blind listeners who work with a screen reader and the
keyboard. It reads the web pages and podcast feeds of fourteen stations, lists
their broadcasts by date, plays them through the desktop's player, and
downloads and keeps them. Its built-in player (libmpv) remembers where the
listener stopped, changes the speed, goes by chapters and answers the
desktop's media keys. What happens is announced through the clipboard or
in message boxes, and F1 tells where the focus is.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "sound")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The shared libraries' packages are found by dpkg-shlibdeps (among them
# libqt6dbus6, the desktop's media keys); named here are the built-in
# player's engine, libmpv2, which the program opens when playback is first
# asked for (client API 2; tested with mpv 0.35.1, its commands given in the
# named form that 0.38 and later read the same), the web transport, libcurl
# (OpenSSL flavour), with the system's store of trusted certificates, the podcast library's SQLite (3.35 or later, with
# FTS5, as Debian builds it), and what the program loads or starts at run time:
# Qt's platform plugins, Qt's Japanese texts, a Japanese font, and xdg-open,
# which hands broadcasts and pages to the desktop's player and browser.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libmpv2 (>= 0.35.1), libcurl4 (>= 7.85), ca-certificates, libsqlite3-0 (>= 3.35), qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk, xdg-utils")
# The screen readers' bus, Qt's look on GTK desktops, the speech service
# that the spoken announcements go through, and a sound server for the
# built-in player (libmpv speaks to PulseAudio or PipeWire's stand-in for it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "at-spi2-core, qt6-gtk-platformtheme, speech-dispatcher, pulseaudio | pipewire-pulse")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "orca")

include(CPack)
