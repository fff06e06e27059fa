// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tolvanir {

// What the player plays, as the library knows it again.
struct MediaKey {
    enum class Kind {
        Episode,    // a podcast episode: `scope` is its feed's address, `id` its identity (guid, else audio address)
        SavedFile,  // a file on disk: `scope` is its absolute path
        Stream,     // an address played as a stream (a station's): `scope` is the address
    };
    Kind kind = Kind::Stream;
    QString scope;
    QString id;

    static MediaKey episode(QString feedUrl, QString identity) { return {Kind::Episode, std::move(feedUrl), std::move(identity)}; }
    static MediaKey savedFile(QString absolutePath) { return {Kind::SavedFile, std::move(absolutePath), QString()}; }
    static MediaKey stream(QString address) { return {Kind::Stream, std::move(address), QString()}; }

    friend bool operator==(const MediaKey&, const MediaKey&) = default;
};

// Where the listener stopped, and when.
struct PlaybackMemory {
    qint64 positionMs = 0;
    qint64 durationMs = -1;    // -1: not known
    QDateTime lastPlayed;      // UTC
    // A saved file's size and modification time when the position was kept,
    // so that a position of a file that changed since is not taken for its own.
    QString fileStamp;
};

// The positions the player keeps, in the library's database. Every call is
// one transaction; a call that fails changes nothing and says so.
class PlaybackStore {
public:
    virtual ~PlaybackStore() = default;
    // The position kept for it, if any.
    virtual std::optional<PlaybackMemory> recall(const MediaKey& key) const = 0;
    // Keeps the position; an episode played this way is no longer new.
    virtual bool storePosition(const MediaKey& key, const PlaybackMemory& memory) = 0;
    // Played to its end (or within its last 30 seconds): an episode is heard.
    virtual bool markHeard(const MediaKey& key) = 0;
};

}  // namespace tolvanir
