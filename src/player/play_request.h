// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/live_text.h"
#include "feeds/episode.h"
#include "library/playback_store.h"

#include <QList>
#include <QString>

namespace tolvanir {

// A chapter (feeds/episode.h): where it starts and its title (empty when
// it has none).

// What the caller asks the player to play: the title shown (made again in
// the language chosen, where it has parts of the language: a station's name,
// a date line), the source (an http or https address, or an absolute path
// of a local file), the key the position is kept under, and the chapters
// the caller knows (a feed's), which go before the file's own.
struct PlayRequest {
    LiveText title;
    QString source;
    MediaKey key;
    QList<Chapter> chapters;
};

}  // namespace tolvanir
