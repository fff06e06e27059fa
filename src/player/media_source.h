// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// What the player may hand to its engine: an http or https address with a
// host, or the absolute path of a regular local file. Nothing else (no other
// scheme such as mpv's own, no relative path, no folder, no option), so that
// nothing a feed or a page says can reach the engine's options or commands.
struct MediaSource {
    enum class Kind { Refused, Web, LocalFile, MissingFile };
    Kind kind = Kind::Refused;
    QString location;  // the address, fully encoded, or the absolute path

    bool playable() const { return kind == Kind::Web || kind == Kind::LocalFile; }
};

// Checks a source: an address must be http or https with a host; a path
// must be absolute and name a regular file that is there.
MediaSource checkedMediaSource(const QString& source);

// A file's size and modification time, so that a position kept for a file
// that changed since is not taken for its own; empty for addresses.
QString fileStamp(const QString& path);

}  // namespace tolvanir
