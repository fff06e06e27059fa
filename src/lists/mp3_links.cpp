// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/mp3_links.h"

namespace tolvanir {
namespace {

bool isLinkDelimiter(QChar c)
{
    return c == u'"' || c == u'\'' || c == u'>' || c == u'=';
}

}  // namespace

QStringView nameAfterLastSlash(QStringView link, qsizetype minPosition)
{
    // 1-based positions length-1 down to minPosition.
    for (qsizetype q = link.size() - 1; q >= minPosition && q >= 1; --q) {
        if (link[q - 1] == u'/')
            return link.mid(q);
    }
    return QStringView();
}

QString nameAfterLastSlash(const QString& link, qsizetype minPosition)
{
    return nameAfterLastSlash(QStringView(link), minPosition).toString();
}

Mp3Link nextMp3Link(const QString& text, qsizetype& pos)
{
    // The search is case-sensitive: ".MP3" is not found.
    const qsizetype dot = text.indexOf(QLatin1String(".mp3"), pos, Qt::CaseSensitive);
    if (dot < 0) {
        // Moving pos to the end lets forEachMp3Link's loop stop.
        pos = text.size();
        return {};
    }
    const qsizetype end = dot + 4;
    qsizetype start = pos;
    // Walks back from the dot, but no further than pos; with no delimiter in between, the link
    // starts at pos.
    for (qsizetype i = dot; i >= pos; --i) {
        if (isLinkDelimiter(text[i])) {
            start = i + 1;
            break;
        }
    }
    // The next search starts just past this ".mp3", so each link is returned once.
    pos = end;
    Mp3Link out;
    out.link = text.mid(start, end - start);
    if (!out.link.isEmpty())
        out.name = nameAfterLastSlash(out.link, 5);
    return out;
}

}  // namespace tolvanir
