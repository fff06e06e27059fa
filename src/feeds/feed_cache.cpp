// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_cache.h"

#include "feeds/audio_links.h"
#include "feeds/feed_dates.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace tolvanir {
namespace {

// Written into every file and compared on decode, so a file whose format number differs is taken
// as no cache.
constexpr int kFormat = 1;
// Longest title or audio address an episode may have when read back; a feed title longer than this
// is cut to it rather than refused.
constexpr qsizetype kLongestText = 64 * 1024;
// Bound on the stored etag and last-modified values; a longer one makes decode refuse the whole
// file.
constexpr qsizetype kLongestValidator = 1024;

// Leaves out the date, length and duration when they are unknown (invalid date, negative number),
// so that episodeOf reads them back as unknown: a missing number gives -1 from wholeNumber and a
// missing date stays invalid.
QJsonObject episodeObject(const Episode& e)
{
    QJsonObject o;
    o.insert(QLatin1String("title"), e.title);
    o.insert(QLatin1String("audio"), e.audioUrl);
    if (e.published.isValid())
        o.insert(QLatin1String("published"), e.published.toString(Qt::ISODate));
    if (e.length >= 0)
        o.insert(QLatin1String("length"), double(e.length));
    if (e.duration >= 0)
        o.insert(QLatin1String("duration"), double(e.duration));
    return o;
}

// A whole number kept as a JSON number, or -1 when it is absent or no sane
// whole number.
qint64 wholeNumber(const QJsonValue& value, qint64 largest)
{
    if (!value.isDouble())
        return -1;
    const double d = value.toDouble();
    // The negated range test also turns away NaN, since every comparison with NaN is false; the
    // second test turns away fractions, e.g. 12.5 becomes 12 as qint64, which differs from 12.5,
    // so the result is -1.
    if (!(d >= 0 && d <= double(largest)) || d != double(qint64(d)))
        return -1;
    return qint64(d);
}

// An entry that is no object, has an over-long title or address, an address isWebAddress refuses,
// or a published string iso8601Date cannot read gives nothing, and decode then drops the whole
// file; a published value that is absent or not a string only leaves the date invalid.
std::optional<Episode> episodeOf(const QJsonValue& value, const QString& feedTitle)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    Episode e;
    e.feedTitle = feedTitle;
    e.title = o.value(QLatin1String("title")).toString();
    e.audioUrl = o.value(QLatin1String("audio")).toString();
    if (e.title.size() > kLongestText || e.audioUrl.size() > kLongestText || !isWebAddress(QUrl(e.audioUrl)))
        return std::nullopt;
    const QJsonValue published = o.value(QLatin1String("published"));
    if (published.isString()) {
        e.published = iso8601Date(published.toString());
        if (!e.published.isValid())
            return std::nullopt;
    }
    // Lengths above 2^40 bytes and durations above one week (604800 seconds) become -1, unknown,
    // instead of failing the episode.
    e.length = wholeNumber(o.value(QLatin1String("length")), qint64(1) << 40);
    e.duration = wholeNumber(o.value(QLatin1String("duration")), 7 * 24 * 3600);
    return e;
}

}  // namespace

FeedCache::FeedCache(QString folder) : m_folder(std::move(folder)) {}

QString FeedCache::defaultFolder()
{
    // Falls back to .cache/tolvanir in the home folder when Qt gives no writable cache location;
    // "feeds" is appended either way.
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::home().filePath(QStringLiteral(".cache/tolvanir"));
    return QDir(base).filePath(QStringLiteral("feeds"));
}

QString FeedCache::fileOf(const QString& url) const
{
    // SHA-256 of the UTF-8 address as 64 hex digits, so every address gives a fixed-length name
    // with none of its own characters; decode still compares the stored url against the one asked
    // for.
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(hash) + QStringLiteral(".json"));
}

// Validators are kept as Latin-1 text, matching the toLatin1 in decode.
QByteArray FeedCache::encode(const CachedFeed& cached)
{
    QJsonArray episodes;
    for (const Episode& e : cached.feed.episodes)
        episodes.append(episodeObject(e));
    QJsonObject o;
    o.insert(QLatin1String("format"), kFormat);
    o.insert(QLatin1String("url"), cached.url);
    o.insert(QLatin1String("etag"), QString::fromLatin1(cached.etag));
    o.insert(QLatin1String("lastModified"), QString::fromLatin1(cached.lastModified));
    o.insert(QLatin1String("title"), cached.feed.title);
    o.insert(QLatin1String("episodes"), episodes);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<CachedFeed> FeedCache::decode(const QByteArray& bytes, const QString& url)
{
    // The same cap as load's size check, for callers that hand bytes to decode directly.
    if (bytes.size() > kMaxFileBytes)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    // toInt gives 0 for a missing or non-numeric format, so such a file never matches kFormat; the
    // url test refuses a file written for another address.
    if (o.value(QLatin1String("format")).toInt() != kFormat || o.value(QLatin1String("url")).toString() != url)
        return std::nullopt;
    CachedFeed out;
    out.url = url;
    out.etag = o.value(QLatin1String("etag")).toString().toLatin1();
    out.lastModified = o.value(QLatin1String("lastModified")).toString().toLatin1();
    out.feed.title = o.value(QLatin1String("title")).toString().left(kLongestText);
    // Line breaks in a stored validator refuse the file, so an edited or damaged cache cannot
    // carry them into a later request.
    if (out.etag.size() > kLongestValidator || out.lastModified.size() > kLongestValidator
        || out.etag.contains('\n') || out.etag.contains('\r') || out.lastModified.contains('\n')
        || out.lastModified.contains('\r'))
        return std::nullopt;
    // A missing or non-array "episodes" gives an empty list, which is accepted.
    const QJsonArray episodes = o.value(QLatin1String("episodes")).toArray();
    if (episodes.size() > kMostEpisodes)
        return std::nullopt;
    for (const QJsonValue& value : episodes) {
        const auto episode = episodeOf(value, out.feed.title);
        // One bad episode refuses the whole file rather than loading part of it.
        if (!episode)
            return std::nullopt;
        out.feed.episodes.append(*episode);
    }
    return out;
}

std::optional<CachedFeed> FeedCache::load(const QString& url) const
{
    QFile file(fileOf(url));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return std::nullopt;
    // Reads one byte past the cap so that a file that grew after the size check reaches decode
    // over the limit and is refused.
    return decode(file.read(kMaxFileBytes + 1), url);
}

QString FeedCache::store(const CachedFeed& cached) const
{
    // QSaveFile writes aside and replaces the old file only on commit(), so a failed write leaves
    // the previous cache in place; on success the returned text is empty.
    QDir().mkpath(m_folder);
    QSaveFile file(fileOf(cached.url));
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("tolvanir::Feeds", "キャッシュを書けません: %1（%2）").arg(file.fileName(), file.errorString());
    file.write(encode(cached));
    if (!file.commit())
        return QCoreApplication::translate("tolvanir::Feeds", "キャッシュを書けません: %1（%2）").arg(file.fileName(), file.errorString());
    return {};
}

}  // namespace tolvanir
