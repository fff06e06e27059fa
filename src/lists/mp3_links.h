// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct Mp3Link {
    QString link;  // empty when no ".mp3" is left
    QString name;  // the link's file name, ".mp3" included; may be empty
};

// The next link ending in ".mp3" at or after `pos` in `text`: the text back
// to the nearest double quote, apostrophe, ">" or "=" before the ".mp3".
// `pos` moves past the ".mp3" (to the end of the text when none is left), so
// a loop that runs while pos < text.size() consumes the text once.
Mp3Link nextMp3Link(const QString& text, qsizetype& pos);

// The text after the last "/" of `link` that stands at or after the 1-based
// position `minPosition`, searched from the link's second-to-last character
// backwards; empty when there is none.
QString nameAfterLastSlash(const QString& link, qsizetype minPosition);
QStringView nameAfterLastSlash(QStringView link, qsizetype minPosition);

// Calls onLink with every ".mp3" link of the text, in page order.
template <class OnLink>
void forEachMp3Link(const QString& text, OnLink onLink)
{
    qsizetype pos = 0;
    while (pos < text.size())
        onLink(nextMp3Link(text, pos));
}

// Calls onMarker with the position of every occurrence of the marker; the
// search goes on from the marker's fourth character.
template <class OnMarker>
void forEachMarker(const QString& text, const QString& marker, OnMarker onMarker)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype found = text.indexOf(marker, pos, Qt::CaseSensitive);
        if (found < 0)
            return;
        pos = found + 3;
        onMarker(found);
    }
}

}  // namespace tolvanir
