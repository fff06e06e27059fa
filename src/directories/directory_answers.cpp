// SPDX-License-Identifier: GPL-3.0-or-later
#include "directories/directory_answers.h"

#include "core/network_config.h"
#include "feeds/notes_text.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <utility>

namespace tolvanir {
namespace {

// Caps, in characters, on each text kept from an answer; an episode count above kMostEpisodes is
// treated as unknown.
constexpr qsizetype kLongestTitle = 300;
constexpr qsizetype kLongestDescription = 4000;
constexpr qsizetype kLongestLanguage = 16;
constexpr qsizetype kLongestAddress = 2048;
constexpr int kMostEpisodes = 10'000'000;
// How many shows Apple's and fyyd's search addresses ask for; gpodder's address asks for no count.
constexpr int kShowsAsked = 50;

// Looks the source up in the "tolvanir::Directories" context, the same context the
// QT_TRANSLATE_NOOP marks below use, so the marked texts are found in the catalogue.
QString text(const char* source)
{
    return QCoreApplication::translate("tolvanir::Directories", source);
}

// One line, without control or direction characters, at most `most`
// characters.
QString cleaned(const QJsonValue& value, qsizetype most)
{
    // Anything but a string, including null, a number or an object, gives empty text.
    if (!value.isString())
        return QString();
    // Cutting to twice the cap first bounds the work on a huge string while leaving room for
    // characters that oneLineText drops; the second left() keeps the cap, and trimming afterwards
    // can only shorten it.
    return oneLineText(QStringView(value.toString()).left(most * 2)).left(most).trimmed();
}

// An http or https address with a host, as given; empty otherwise.
QString feedAddress(const QJsonValue& value)
{
    if (!value.isString())
        return QString();
    const QString given = value.toString().trimmed();
    // Empty text, or more than kLongestAddress characters, is refused before any parsing.
    if (given.isEmpty() || given.size() > kLongestAddress)
        return QString();
    // In StrictMode QUrl marks malformed input as invalid instead of correcting it, so the isValid
    // check below refuses it.
    const QUrl url(given, QUrl::StrictMode);
    // A host is required besides the scheme, so an address such as "https:feed.xml" is dropped.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return QString();
    // The kept address is handed on fully percent-encoded.
    return url.toString(QUrl::FullyEncoded);
}

int episodeCount(const QJsonValue& value)
{
    // Only JSON numbers count; a string such as "12" gives -1, unknown.
    if (!value.isDouble())
        return -1;
    const double n = value.toDouble();
    // Example: 12.7 gives 12 by truncation; -1 or 2e7 give -1.
    return n >= 0 && n <= kMostEpisodes ? int(n) : -1;
}

// One directory's JSON key names for a show's fields; a null member means the directory has no
// such field and the show keeps its default.
struct Fields {
    const char* title;
    const char* author;
    const char* description;  // null: none
    const char* language;     // null: none
    const char* feed;
    const char* episodes;     // null: none
};

Fields fieldsOf(Directory directory)
{
    switch (directory) {
    case Directory::Apple:
        return {"collectionName", "artistName", nullptr, nullptr, "feedUrl", "trackCount"};
    case Directory::Fyyd:
        return {"title", "author", "description", "language", "xmlURL", "episode_count"};
    case Directory::Gpodder:
        return {"title", "author", "description", nullptr, "url", nullptr};
    }
    return {};
}

// The list of shows in the answer, or null when it has none where the
// directory puts it.
std::optional<QJsonArray> showsOf(Directory directory, const QJsonDocument& document)
{
    // gpodder answers with a bare array, while the other two wrap the array in an object.
    if (directory == Directory::Gpodder) {
        if (document.isArray())
            return document.array();
        return std::nullopt;
    }
    if (!document.isObject())
        return std::nullopt;
    // Apple keeps the list under "results", fyyd under "data"; a missing key or a value that is
    // not an array gives no list.
    const QJsonValue list = document.object().value(directory == Directory::Apple ? QLatin1String("results")
                                                                                 : QLatin1String("data"));
    if (!list.isArray())
        return std::nullopt;
    return list.toArray();
}

// An address that feedAddress refuses leaves feedUrl empty, and readDirectoryAnswer then drops the
// show.
DirectoryShow showOf(const QJsonObject& object, const Fields& f, Directory directory)
{
    DirectoryShow show;
    show.title = cleaned(object.value(QLatin1String(f.title)), kLongestTitle);
    show.author = cleaned(object.value(QLatin1String(f.author)), kLongestTitle);
    if (f.description)
        show.description = cleaned(object.value(QLatin1String(f.description)), kLongestDescription);
    if (f.language)
        show.language = cleaned(object.value(QLatin1String(f.language)), kLongestLanguage);
    show.feedUrl = feedAddress(object.value(QLatin1String(f.feed)));
    if (f.episodes)
        show.episodes = episodeCount(object.value(QLatin1String(f.episodes)));
    // The list of directories that know the show starts with this one; DirectorySearch::merge adds
    // the others.
    show.directories = {directoryName(directory)};
    return show;
}

}  // namespace

QUrl directoryService(const NetworkConfig& network, Directory directory)
{
    static const char* const keys[] = {"apple", "fyyd", "gpodder"};
    static const char* const hosts[] = {"itunes.apple.com", "api.fyyd.de", "gpodder.net"};
    // int(directory) indexes both arrays, so their order must match Directory's values.
    const int i = int(directory);
    return network.service(QLatin1String(keys[i]), QLatin1String(hosts[i]));
}

QUrl directorySearchAddress(const QUrl& service, Directory directory, const QString& words)
{
    QUrl url = service;
    QString path = url.path();
    // Trailing slashes are dropped so that a service given as ".../api/" does not yield
    // ".../api//search".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // A list of pairs keeps the parameters in the order they are written below.
    QList<std::pair<QString, QString>> query;
    switch (directory) {
    case Directory::Apple:
        path += QStringLiteral("/search");
        // Example for the words "a b": the query becomes
        // media=podcast&entity=podcast&term=a%20b&limit=50.
        query = {{QStringLiteral("media"), QStringLiteral("podcast")},
                 {QStringLiteral("entity"), QStringLiteral("podcast")},
                 {QStringLiteral("term"), words},
                 {QStringLiteral("limit"), QString::number(kShowsAsked)}};
        break;
    case Directory::Fyyd:
        path += QStringLiteral("/0.2/search/podcast");
        query = {{QStringLiteral("term"), words}, {QStringLiteral("count"), QString::number(kShowsAsked)}};
        break;
    case Directory::Gpodder:
        path += QStringLiteral("/search.json");
        query = {{QStringLiteral("q"), words}};
        break;
    }
    url.setPath(path);
    // Every character of the words that an address holds specially is escaped.
    QStringList items;
    for (const auto& [key, value] : query)
        items.append(key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

DirectoryReading readDirectoryAnswer(Directory directory, const QByteArray& answer)
{
    DirectoryReading out;
    // Checked before parsing, so an oversized body never reaches the JSON reader.
    if (answer.size() > kMaxDirectoryAnswerBytes) {
        out.error = text(QT_TRANSLATE_NOOP("tolvanir::Directories", "答えが大きすぎます"));
        return out;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
    // Any parse error refuses the whole answer; no partial list is read.
    if (parseError.error != QJsonParseError::NoError) {
        out.error = text(QT_TRANSLATE_NOOP("tolvanir::Directories", "答えが JSON ではありません"));
        return out;
    }
    // fyyd reports failure in "status"; a missing or non-numeric status reads as 1 through toInt's
    // default, so only an explicit other number fails.
    if (directory == Directory::Fyyd && document.isObject()
        && document.object().value(QLatin1String("status")).toInt(1) != 1) {
        out.error = text(QT_TRANSLATE_NOOP("tolvanir::Directories", "検索に失敗したと答えました"));
        return out;
    }
    const std::optional<QJsonArray> shows = showsOf(directory, document);
    if (!shows) {
        out.error = text(QT_TRANSLATE_NOOP("tolvanir::Directories", "答えに番組の一覧がありません"));
        return out;
    }
    const Fields fields = fieldsOf(directory);
    // Entries that are not objects are skipped, shows without a usable feed address are dropped,
    // and the loop stops once kMostShowsPerDirectory shows have been kept.
    for (const QJsonValue& value : *shows) {
        if (out.shows.size() >= kMostShowsPerDirectory)
            break;
        if (!value.isObject())
            continue;
        DirectoryShow show = showOf(value.toObject(), fields, directory);
        if (!show.feedUrl.isEmpty())
            out.shows.append(std::move(show));
    }
    return out;
}

}  // namespace tolvanir
