// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/feed_mode.h"

#include "app/command_line.h"
#include "app/console_lines.h"
#include "core/network_config.h"
#include "core/curl_web_client.h"
#include "core/settings.h"
#include "core/translations.h"
#include "feeds/archive_metadata.h"
#include "feeds/audio_links.h"
#include "feeds/episode_line.h"
#include "feeds/feed_fetch.h"
#include "feeds/feed_reader.h"
#include "feeds/feed_refresh.h"
#include "feeds/subscriptions_file.h"
#include "lists/list_report.h"
#include "podcasts/podcasts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace tolvanir {
namespace {

// For output that is already encoded, such as episode lines and OPML. It is flushed at once, as
// writeLine is.
void writeBytes(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// One line on standard error, with the program's name in front.
void tell(const QString& text)
{
    writeLine(stderr, QStringLiteral("tolvanir: ") + text);
}

// Same wait as the directory mode: the loop runs only when the job has not already finished during
// start.
template <typename Job>
void waitUntilFinished(Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &Job::finished, &loop, &QEventLoop::quit);
    if (!job.isFinished())
        loop.exec();
}

// Either bytes and a file address, or only a web address, or only an error.
struct Source {
    QUrl address;       // a web address, or the file's address
    QByteArray bytes;   // a file's contents
    QString error;
};

// A web address as given, or a file read from the disk (at most a feed's
// largest size).
Source sourceOf(const QString& given)
{
    Source out;
    // A web address is passed on unread. A file: URL becomes its local path, and anything else is
    // taken as a path as typed.
    const QUrl url(given, QUrl::StrictMode);
    if (isWebAddress(url)) {
        out.address = url;
        return out;
    }
    const QString path = url.isLocalFile() ? url.toLocalFile() : given;
    QFile file(path);
    // Directories and files that cannot be opened are refused with the same message.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        out.error = QCoreApplication::translate("tolvanir::FeedMode",
                                                "フィードのアドレスでも読めるファイルでもありません: %1")
                        .arg(given);
        return out;
    }
    // The size is checked before reading, so a file over kMaxFeedBytes is never loaded; read takes
    // at most one byte past the limit.
    if (file.size() > kMaxFeedBytes) {
        out.error = QCoreApplication::translate("tolvanir::FeedMode", "フィードが大きすぎます（32 MB を超えています）: %1")
                        .arg(given);
        return out;
    }
    out.bytes = file.read(kMaxFeedBytes + 1);
    // The absolute file address is what makes isLocalFile true in printOneFeed, so the bytes are
    // handed over instead of fetched.
    out.address = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return out;
}

void tellProblems(const QString& feed, const QStringList& problems)
{
    for (const QString& problem : problems)
        tell(escapedField(feed) + QStringLiteral(": ") + escapedField(problem));
}

// Returns 1 when the source cannot be read, when the fetch does not end as Read, or when it
// reports problems. With problems, the episodes are still printed first.
int printOneFeed(const CommandLine& commandLine, WebClient& web, const NetworkConfig& network)
{
    const Source source = sourceOf(commandLine.feedSource);
    if (!source.error.isEmpty()) {
        tell(source.error);
        return 1;
    }
    FeedFetchRequest request;
    request.url = source.address.toString(QUrl::FullyEncoded);
    request.archiveService = archiveService(network);
    request.timeoutSeconds = network.pageTimeoutSeconds();
    FeedFetch fetch(web, request);
    // A local file's bytes are handed over as the document, with no download. A web address is
    // fetched through web.
    if (source.address.isLocalFile())
        fetch.startWithDocument(source.bytes, source.address);
    else
        fetch.start();
    waitUntilFinished(fetch);
    const FeedFetchResult& result = fetch.result();
    if (result.outcome != FeedFetchResult::Outcome::Read) {
        tell(escapedField(commandLine.feedSource) + QStringLiteral(": ") + escapedField(result.reason));
        return 1;
    }
    QList<Episode> episodes = result.feed.episodes;
    sortNewestFirst(episodes);
    writeBytes(stdout, episodeLines(episodes));
    tellProblems(commandLine.feedSource, result.problems);
    return result.problems.isEmpty() ? 0 : 1;
}

// What opening the podcasts could not read, each on a line of its own;
// true when there was anything.
bool tellProblems(const QString& problems)
{
    // SkipEmptyParts means an empty string, or a trailing line break, tells nothing and returns
    // false.
    const QStringList lines = problems.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        tell(line);
    return !lines.isEmpty();
}

// The subscriptions refreshed through the library, as the program's run
// does (the earlier caches moved into it first when that is due).
int refreshAll(WebClient& web, const NetworkConfig& network)
{
    // A problem opening the podcasts marks the run as failed, but the refresh still runs.
    Podcasts podcasts;
    bool failed = tellProblems(podcasts.open(QString()));
    FeedRefresh refresh(web, *podcasts.library(), podcasts.shows().subscriptions(),
                        RefreshSettings{archiveService(network), network.pageTimeoutSeconds()});
    refresh.start();
    waitUntilFinished(refresh);
    writeBytes(stdout, episodeLines(refresh.allEpisodes()));
    // A failed or cancelled feed is named by title and address. Its problems are told either way,
    // and any of them makes the result 1.
    for (const FeedState& feed : refresh.feeds()) {
        const QString name = feed.subscription.title + QStringLiteral(" <") + feed.subscription.url + QLatin1Char('>');
        if (feed.status == FeedState::Status::Failed || feed.status == FeedState::Status::Cancelled) {
            tell(escapedField(name) + QStringLiteral(": ") + escapedField(feed.reason));
            failed = true;
        }
        tellProblems(name, feed.problems);
        failed = failed || !feed.problems.isEmpty();
    }
    return failed ? 1 : 0;
}

// The episodes of the library whose title or notes hold the words, best first.
int printSearch(const QString& words)
{
    // At most this many hits are asked for.
    constexpr int kMostFound = 10000;
    Podcasts podcasts;
    tellProblems(podcasts.open(QString()));
    bool ok = true;
    const QList<SearchHit> hits = podcasts.search(words, kMostFound, &ok);
    if (!ok) {
        tell(QCoreApplication::translate("tolvanir::FeedMode", "検索できませんでした"));
        return 1;
    }
    QList<Episode> episodes;
    episodes.reserve(hits.size());
    for (const SearchHit& hit : hits) {
        episodes.append(hit.episode);
        // Each hit's show title is copied into the episode so its line names the show.
        episodes.last().feedTitle = hit.showTitle;
    }
    writeBytes(stdout, episodeLines(episodes));
    // A search that runs but finds nothing also returns 1.
    return episodes.isEmpty() ? 1 : 0;
}

int importOpml(const QString& path, const SubscriptionsFile& file)
{
    QFile opml(path);
    if (!opml.open(QIODevice::ReadOnly)) {
        tell(QCoreApplication::translate("tolvanir::FeedMode", "OPML ファイルを読めません: %1（%2）")
                 .arg(path, opml.errorString()));
        return 1;
    }
    // Reads at most one byte past kMaxOpmlBytes before handing the bytes to the import.
    const SubscriptionsFile::Import result = file.import(opml.read(kMaxOpmlBytes + 1));
    if (!result.ok) {
        tell(escapedField(path) + QStringLiteral(": ") + escapedField(result.error));
        return 1;
    }
    const QString added =
        QCoreApplication::translate("tolvanir::FeedMode", "%n 件の購読を加えました。", nullptr, int(result.added));
    writeLine(stdout, added);
    return 0;
}

int exportOpml(const SubscriptionsFile& file)
{
    // When the load fails, nothing is printed. When it succeeds but still reports an error, the
    // OPML is printed first, then the error, and the result is 1.
    const SubscriptionsFile::Load load = file.load();
    if (!load.ok) {
        tell(load.error);
        return 1;
    }
    writeBytes(stdout, writeOpml(load.subscriptions, QStringLiteral("Tolvanir")));
    if (!load.error.isEmpty()) {
        tell(load.error);
        return 1;
    }
    return 0;
}

}  // namespace

// Only one mode reaches here, since parseCommandLine refuses more than one; exportOpml is the
// fallback when none of the other fields is set.
int runFeedMode(const CommandLine& commandLine, Language language, int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Translations translations;
    translations.apply(language);
    // The cache folder is named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("tolvanir"));
    const Settings settings;
    // --hosts wins; otherwise chooseFile picks from the settings file's path.
    const NetworkConfig network = NetworkConfig::fromFile(NetworkConfig::chooseFile(commandLine.hostsFile, settings.path()));
    const SubscriptionsFile subscriptions;
    CurlWebClient web(transferSettingsFor(network));
    if (!commandLine.feedSource.isEmpty())
        return printOneFeed(commandLine, web, network);
    if (commandLine.feedsMode)
        return refreshAll(web, network);
    if (!commandLine.searchWords.isEmpty())
        return printSearch(commandLine.searchWords);
    if (!commandLine.importOpmlFile.isEmpty())
        return importOpml(commandLine.importOpmlFile, subscriptions);
    return exportOpml(subscriptions);
}

}  // namespace tolvanir
