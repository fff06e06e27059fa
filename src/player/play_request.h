// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playback_store.h"

#include <QList>
#include <QString>

namespace tolvanir {

// A chapter: where it starts and its title (empty when it has none).
struct Chapter {
    qint64 startMs = 0;
    QString title;

    friend bool operator==(const Chapter&, const Chapter&) = default;
};

// What the caller asks the player to play: the title shown, the source (an
// http or https address, or an absolute path of a local file), the key the
// position is kept under, and the chapters the caller knows (a feed's),
// which go before the file's own.
struct PlayRequest {
    QString title;
    QString source;
    MediaKey key;
    QList<Chapter> chapters;
};

}  // namespace tolvanir
