// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_file_name.h"

#include "lists/safe_file_name.h"

#include <QUrl>

namespace tolvanir {
namespace {

constexpr qsizetype kLongestExtension = 8;
const QString kFallbackName = QStringLiteral("episode.mp3");

// The extension with its dot ("" when none): a short run of letters and
// digits after the last dot, with something before it.
qsizetype extensionStart(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || name.size() - dot > kLongestExtension + 1 || dot == name.size() - 1)
        return -1;
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        if (!name[i].isLetterOrNumber())
            return -1;
    }
    return dot;
}

// Safe characters only, no dots or blanks at either end (a leading dot
// hides a file, a trailing one is dropped by some systems), within the
// length limit with the extension kept; empty when nothing is left.
QString tidied(const QString& name)
{
    QString out = safeFileName(name);
    qsizetype from = 0;
    while (from < out.size() && (out[from] == u'.' || out[from].isSpace()))
        ++from;
    qsizetype to = out.size();
    while (to > from && (out[to - 1] == u'.' || out[to - 1].isSpace()))
        --to;
    out = out.mid(from, to - from);
    if (out.size() <= kLongestEpisodeFileName)
        return out;
    const qsizetype ext = extensionStart(out);
    const QString extension = ext < 0 ? QString() : out.mid(ext);
    QString stem = out.left(kLongestEpisodeFileName - extension.size());
    if (!stem.isEmpty() && stem.back().isHighSurrogate())
        stem.chop(1);
    return tidied(stem) + extension;
}

// The names of a download's own work files: its part and its resume note.
// An episode saved under such a name would be taken for (and written over
// by) another episode's part.
bool isWorkFileName(const QString& name)
{
    return name.endsWith(QStringLiteral(".part"), Qt::CaseInsensitive)
        || name.endsWith(QStringLiteral(".resume"), Qt::CaseInsensitive);
}

QString withExtension(const QString& name)
{
    if (name.isEmpty())
        return kFallbackName;
    if (extensionStart(name) >= 0 && !isWorkFileName(name))
        return name;
    return tidied(name.left(kLongestEpisodeFileName - 4)) + QStringLiteral(".mp3");
}

}  // namespace

QString episodeFileName(const QString& audioUrl)
{
    // The last segment as the address writes it, then decoded: an encoded
    // "/" stays inside the segment (and is made safe below).
    const QString path = QUrl(audioUrl).path(QUrl::FullyEncoded);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString segment = QUrl::fromPercentEncoding(QStringView(path).mid(slash + 1).toUtf8());
    return withExtension(tidied(segment));
}

QString showDatedFileName(const QString& showTitle, const QDateTime& published, const QString& name)
{
    QString front = showTitle.simplified();
    if (published.isValid())
        front += QLatin1Char(' ') + published.date().toString(QStringLiteral("yyyy-MM-dd"));
    const qsizetype room = kLongestEpisodeFileName - name.size() - 1;
    if (room <= 0)
        return name;
    return withExtension(tidied(tidied(front.left(room)) + QLatin1Char(' ') + name));
}

QString numberedFileName(const QString& name, int n)
{
    const qsizetype ext = extensionStart(name);
    const QString extension = ext < 0 ? QString() : name.mid(ext);
    const QString number = QStringLiteral(" (%1)").arg(n);
    const QString stem = (ext < 0 ? name : name.left(ext)).left(kLongestEpisodeFileName - extension.size() - number.size());
    return withExtension(tidied(tidied(stem) + number + extension));
}

bool isSafeEpisodeFileName(const QString& name)
{
    return !name.isEmpty() && name.size() <= kLongestEpisodeFileName && tidied(name) == name && !isWorkFileName(name);
}

}  // namespace tolvanir
