// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_fetch.h"

#include "feeds/archive_metadata.h"
#include "feeds/feed_discovery.h"
#include "feeds/feed_download.h"
#include "feeds/feed_reader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTimer>

namespace tolvanir {

FeedFetch::FeedFetch(WebClient& web, FeedFetchRequest request) : m_web(web), m_request(std::move(request)) {}

FeedFetch::~FeedFetch() = default;

void FeedFetch::start()
{
    // A second call, or one after startWithDocument, does nothing; the first download may use
    // discovery.
    if (m_started)
        return;
    m_started = true;
    const bool conditional = !m_request.etag.isEmpty() || !m_request.lastModified.isEmpty();
    download(m_request.url, conditional, true);
}

void FeedFetch::startWithDocument(const QByteArray& bytes, const QUrl& address)
{
    if (m_started)
        return;
    m_started = true;
    // Later, so that finished() never comes from inside this call.
    QTimer::singleShot(0, this, [this, bytes, address] {
        if (!m_finished)
            takeDocument(bytes, address, true);
    });
}

void FeedFetch::cancel()
{
    if (m_finished)
        return;
    // Destroying the running download and lookups also removes their signal connections, so none
    // of their callbacks runs after this.
    m_download.reset();
    m_lookups.clear();
    m_result.reason = QCoreApplication::translate("tolvanir::Feeds", "取り消しました");
    finish(FeedFetchResult::Outcome::Cancelled);
}

void FeedFetch::download(const QString& url, bool conditional, bool mayDiscover)
{
    DownloadRequest request;
    request.url = url;
    request.timeoutSeconds = m_request.timeoutSeconds;
    request.maxBytes = kMaxFeedBytes;
    if (conditional) {
        request.etag = m_request.etag;
        request.lastModified = m_request.lastModified;
    }
    m_download = std::make_unique<FeedDownload>(m_web, request);
    connect(m_download.get(), &FeedDownload::progress, this, &FeedFetch::progress);
    // The result is copied, then the download is deleted later rather than reset, because this
    // runs inside its own finished() emission.
    connect(m_download.get(), &FeedDownload::finished, this, [this, mayDiscover] {
        const DownloadResult done = m_download->result();
        m_download.release()->deleteLater();
        if (!done.ok) {
            fail(done.reason);
        } else if (done.status == 304) {
            m_result.feedUrl = done.url;
            m_result.etag = done.etag.isEmpty() ? m_request.etag : done.etag;
            m_result.lastModified = done.lastModified.isEmpty() ? m_request.lastModified : done.lastModified;
            finish(FeedFetchResult::Outcome::NotModified);
        } else {
            m_result.etag = done.etag;
            m_result.lastModified = done.lastModified;
            takeDocument(done.body, QUrl(done.url), mayDiscover);
        }
    });
    m_download->start();
}

void FeedFetch::takeDocument(const QByteArray& bytes, const QUrl& address, bool mayDiscover)
{
    FeedReading reading = readFeed(bytes, address, NotesAs::Source);
    if (reading.kind == FeedReading::Kind::Failed) {
        fail(reading.reason);
        return;
    }
    // Only one step of discovery: the followed link is read with mayDiscover false, so a page
    // naming another page fails with the second text; only the first named feed is followed.
    if (reading.kind == FeedReading::Kind::HtmlPage) {
        const QList<QUrl> feeds = mayDiscover ? discoveredFeeds(QString::fromUtf8(bytes), address) : QList<QUrl>();
        if (feeds.isEmpty()) {
            fail(mayDiscover ? QCoreApplication::translate("tolvanir::Feeds", "フィードではなく、フィードへのリンクもないページです")
                             : QCoreApplication::translate("tolvanir::Feeds", "ページが指すフィードもページです"));
            return;
        }
        // The validators belong to the feed, not to the page.
        m_result.etag.clear();
        m_result.lastModified.clear();
        download(feeds.first().toString(QUrl::FullyEncoded), false, false);
        return;
    }
    // The address actually read: after redirects and discovery, or the one given to
    // startWithDocument.
    m_result.feedUrl = address.toString(QUrl::FullyEncoded);
    m_result.feed = std::move(reading.feed);
    resolveArchive();
}

void FeedFetch::resolveArchive()
{
    // Each distinct identifier is queued once, in episode order, up to kMostLookups; with 250
    // distinct ones, 200 are queued and one problem is added, and episodes of the rest keep their
    // identifier, so finishRead drops them.
    QSet<QString> seen;
    for (const Episode& e : std::as_const(m_result.feed.episodes)) {
        if (e.archiveIdentifier.isEmpty() || seen.contains(e.archiveIdentifier))
            continue;
        seen.insert(e.archiveIdentifier);
        if (m_pendingIdentifiers.size() < kMostLookups)
            m_pendingIdentifiers.append(e.archiveIdentifier);
    }
    if (seen.size() > kMostLookups)
        m_result.problems.append(QCoreApplication::translate("tolvanir::Feeds", "archive.org の項目が多すぎます（%n 件までを調べました）", nullptr,
                                                                   int(kMostLookups)));
    startLookups();
}

void FeedFetch::startLookups()
{
    // At most kMostLookupsAtOnce run together; each ended lookup calls this again to refill. With
    // nothing queued and nothing running, including a feed without archive.org items, the read
    // ends here.
    while (!m_pendingIdentifiers.isEmpty() && m_lookups.size() < size_t(kMostLookupsAtOnce)) {
        const QString identifier = m_pendingIdentifiers.takeFirst();
        DownloadRequest request;
        request.url = archiveMetadataAddress(m_request.archiveService, identifier).toString(QUrl::FullyEncoded);
        request.timeoutSeconds = m_request.timeoutSeconds;
        request.maxBytes = kMaxArchiveMetadataBytes;
        auto lookup = std::make_unique<FeedDownload>(m_web, request);
        FeedDownload* raw = lookup.get();
        connect(raw, &FeedDownload::finished, this, [this, raw, identifier] { takeLookup(raw, identifier); });
        m_lookups.emplace_back(identifier, std::move(lookup));
        raw->start();
    }
    if (m_lookups.empty() && m_pendingIdentifiers.isEmpty())
        finishRead();
}

void FeedFetch::takeLookup(FeedDownload* lookup, const QString& identifier)
{
    const DownloadResult done = lookup->result();
    // The lookup leaves m_lookups before startLookups runs, so the running count drops and an
    // empty list can end the read; deleteLater because this runs inside its finished() emission.
    for (auto it = m_lookups.begin(); it != m_lookups.end(); ++it) {
        if (it->second.get() == lookup) {
            it->second.release()->deleteLater();
            m_lookups.erase(it);
            break;
        }
    }
    ArchiveAudio audio;
    if (!done.ok)
        audio.error = QCoreApplication::translate("tolvanir::Feeds", "archive.org の情報を得られません（%1）: %2").arg(identifier, done.reason);
    else
        audio = firstOriginalAudio(done.body, m_request.archiveService, identifier);
    // A resolved episode gets the new address and loses its identifier, so finishRead keeps it;
    // the feed's own length and duration win, and archive values fill only gaps.
    for (Episode& e : m_result.feed.episodes) {
        if (e.archiveIdentifier != identifier)
            continue;
        if (audio.url.isEmpty())
            continue;  // left out when the feed is finished
        e.audioUrl = audio.url;
        e.archiveIdentifier.clear();
        if (e.length < 0)
            e.length = audio.length;
        if (e.duration < 0)
            e.duration = audio.duration;
    }
    // The error is added once per identifier, not once per episode.
    if (!audio.error.isEmpty())
        m_result.problems.append(audio.error);
    startLookups();
}

void FeedFetch::finishRead()
{
    // Drops episodes still holding an identifier, and any episode whose audio address repeats an
    // earlier one, keeping the first.
    QList<Episode>& episodes = m_result.feed.episodes;
    QSet<QString> seen;
    episodes.removeIf([&seen](const Episode& e) {
        if (!e.archiveIdentifier.isEmpty() || seen.contains(e.audioUrl))
            return true;
        seen.insert(e.audioUrl);
        return false;
    });
    finish(FeedFetchResult::Outcome::Read);
}

void FeedFetch::fail(const QString& reason)
{
    // Empties the feed so that a failed result carries no partial episodes; an empty reason
    // becomes general words.
    m_result.reason = reason.isEmpty() ? QCoreApplication::translate("tolvanir::Feeds", "フィードを読めません") : reason;
    m_result.feed = Feed();
    finish(FeedFetchResult::Outcome::Failed);
}

void FeedFetch::finish(FeedFetchResult::Outcome outcome)
{
    // The outcome is set and finished() emitted only on the first call.
    if (m_finished)
        return;
    m_finished = true;
    m_result.outcome = outcome;
    Q_EMIT finished();
}

}  // namespace tolvanir
