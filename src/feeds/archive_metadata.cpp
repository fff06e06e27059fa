// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/archive_metadata.h"

#include "core/network_config.h"
#include "feeds/audio_links.h"
#include "feeds/feed_numbers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolvanir {
namespace {

// Bounds a name before it is scanned or split, so one huge name costs at most this many characters
// of work.
constexpr qsizetype kLongestFileName = 1024;

// A file name the item may hold: relative, without "." or ".." segments
// or control characters.
bool isSafeFileName(const QString& name)
{
    // An empty name, or one with a leading slash (absolute), is refused before any scan.
    if (name.isEmpty() || name.size() > kLongestFileName || name.startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    const QStringList segments = name.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        // An empty segment catches a doubled or trailing slash, as in "a//b" or "a/"; "." and ".."
        // would let the path climb out of the item.
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

QString encodedPath(const QString& name)
{
    QStringList segments = name.split(QLatin1Char('/'));
    // Each segment is percent-encoded on its own, so the slashes between segments stay separators:
    // "disc 1/a#b.mp3" gives "disc%201/a%23b.mp3".
    for (QString& segment : segments)
        segment = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(QLatin1Char('/'));
}

QString serviceRoot(const QUrl& service)
{
    QString root = service.toString(QUrl::FullyEncoded);
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}

}  // namespace

QUrl archiveService(const NetworkConfig& network)
{
    return network.service(QStringLiteral("archive"), QStringLiteral("archive.org"));
}

QUrl archiveMetadataAddress(const QUrl& service, const QString& identifier)
{
    // The identifier is appended as given, without encoding.
    return QUrl(serviceRoot(service) + QStringLiteral("/metadata/") + identifier);
}

ArchiveAudio firstOriginalAudio(const QByteArray& metadata, const QUrl& service, const QString& identifier)
{
    ArchiveAudio out;
    // Checked before parsing, so an oversized answer never reaches the JSON parser.
    if (metadata.size() > kMaxArchiveMetadataBytes) {
        out.error = QCoreApplication::translate("tolvanir::Feeds", "archive.org の情報が大きすぎます（%1）").arg(identifier);
        return out;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(metadata, &parseError);
    // A parse failure yields a null document, and a valid top-level array is not an object either;
    // both end here.
    if (!document.isObject()) {
        out.error = QCoreApplication::translate("tolvanir::Feeds", "archive.org の情報を読めません（%1）").arg(identifier);
        return out;
    }
    const QJsonValue files = document.object().value(QLatin1String("files"));
    // A readable object without a "files" array gets its own message, apart from unreadable JSON.
    if (!files.isArray()) {
        out.error = QCoreApplication::translate("tolvanir::Feeds", "archive.org にその項目がありません（%1）").arg(identifier);
        return out;
    }
    for (const QJsonValue& value : files.toArray()) {
        const QJsonObject file = value.toObject();
        const QString name = file.value(QLatin1String("name")).toString();
        // Only files marked "original" are taken, in listed order; a derived copy is skipped even
        // when it is audio, and so is any name isSafeFileName refuses.
        if (file.value(QLatin1String("source")).toString() != QLatin1String("original") || !isSafeFileName(name))
            continue;
        const QUrl url(serviceRoot(service) + QStringLiteral("/download/") + identifier + QLatin1Char('/') + encodedPath(name));
        // Checked on the built address: the extension is tested on its decoded path, and a service
        // root that is not http(s) with a host is refused here.
        if (!hasAudioExtension(url) || !isWebAddress(url))
            continue;
        out.url = url.toString(QUrl::FullyEncoded);
        // Both values are read as JSON strings, so a value stored as a JSON number becomes an
        // empty string before conversion.
        out.length = declaredLength(file.value(QLatin1String("size")).toString());
        out.duration = durationSeconds(file.value(QLatin1String("length")).toString());
        return out;
    }
    // Reached when no file passes every test, an empty "files" array included.
    out.error = QCoreApplication::translate("tolvanir::Feeds", "archive.org の項目に音声ファイルがありません（%1）").arg(identifier);
    return out;
}

}  // namespace tolvanir
