// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_file_name.h"

#include "lists/file_name_bytes.h"
#include "lists/safe_file_name.h"

#include <QUrl>

#include <algorithm>
#include <utility>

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

// A name's stem and the extension it keeps, as withExtension() decides:
// its own, else ".mp3" after the whole name.
std::pair<QString, QString> stemAndExtension(const QString& name)
{
    const qsizetype ext = extensionStart(name);
    if (ext < 0 || isWorkFileName(name))
        return {name, QStringLiteral(".mp3")};
    return {name.left(ext), name.mid(ext)};
}

// The beginning of a part of a name within so many bytes and characters,
// tidied.
QString cutPart(const QString& part, qsizetype bytes, qsizetype characters)
{
    return tidied(frontInBytes(part, std::max<qsizetype>(bytes, 0), std::max<qsizetype>(characters, 0)));
}

// The stem cut for `tail` (the number, the extension) to follow it whole
// within kMostCutNameBytes.
QString cutBefore(const QString& stem, const QString& tail)
{
    return cutPart(stem, kMostCutNameBytes - fileNameBytes(tail), kLongestEpisodeFileName - tail.size()) + tail;
}

// A name that does not fit in a folder cut to leave room for its part file's
// ending; one that fits stays as it always was.
QString fitted(const QString& name)
{
    if (fitsInFileName(name))
        return name;
    const auto [stem, extension] = stemAndExtension(name);
    return cutBefore(stem, extension);
}

// "<show> <yyyy-mm-dd> <name>" within kMostCutNameBytes: the date and the
// extension whole, the show's title and the name's stem sharing the rest
// (either takes what the other leaves of its half).
QString datedWithin(const QString& showTitle, const QDateTime& published, const QString& name)
{
    const QString title = showTitle.simplified();  // made safe as it is cut
    const QString date = published.isValid() ? published.date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
    const auto [stem, extension] = stemAndExtension(name);
    const qsizetype bytes = kMostCutNameBytes - fileNameBytes(date) - fileNameBytes(extension) - 2;
    const qsizetype characters = kLongestEpisodeFileName - date.size() - extension.size() - 2;
    const QString front = cutPart(title, std::max(bytes / 2, bytes - fileNameBytes(stem)),
                                  std::max(characters / 2, characters - stem.size()));
    const QString back = cutPart(stem, bytes - fileNameBytes(front), characters - front.size());
    QStringList parts{front, date, back};  // an empty one takes no blank
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' ')) + extension;
}

}  // namespace

QString episodeFileName(const QString& audioUrl)
{
    // The last segment as the address writes it, then decoded: an encoded
    // "/" stays inside the segment (and is made safe below).
    const QString path = QUrl(audioUrl).path(QUrl::FullyEncoded);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString segment = QUrl::fromPercentEncoding(QStringView(path).mid(slash + 1).toUtf8());
    return fitted(withExtension(tidied(segment)));
}

QString showDatedFileName(const QString& showTitle, const QDateTime& published, const QString& name)
{
    QString front = showTitle.simplified();
    if (published.isValid())
        front += QLatin1Char(' ') + published.date().toString(QStringLiteral("yyyy-MM-dd"));
    const qsizetype room = kLongestEpisodeFileName - name.size() - 1;
    if (room <= 0)
        return name;
    const QString dated = withExtension(tidied(tidied(front.left(room)) + QLatin1Char(' ') + name));
    return fileNameBytes(dated) <= kMostCutNameBytes ? dated : datedWithin(showTitle, published, name);
}

QString numberedFileName(const QString& name, int n)
{
    const qsizetype ext = extensionStart(name);
    const QString extension = ext < 0 ? QString() : name.mid(ext);
    const QString number = QStringLiteral(" (%1)").arg(n);
    const QString stem = (ext < 0 ? name : name.left(ext)).left(kLongestEpisodeFileName - extension.size() - number.size());
    const QString numbered = withExtension(tidied(tidied(stem) + number + extension));
    if (fileNameBytes(numbered) <= kMostCutNameBytes)
        return numbered;
    const auto [wholeStem, keptExtension] = stemAndExtension(name);
    return cutBefore(wholeStem, number + keptExtension);
}

bool isSafeEpisodeFileName(const QString& name)
{
    return !name.isEmpty() && name.size() <= kLongestEpisodeFileName && tidied(name) == name && !isWorkFileName(name)
        && fitsInFileName(name);
}

}  // namespace tolvanir
