// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace tolvanir {

class FeedDownload;
class WebClient;

struct FeedFetchRequest {
    QString url;
    QByteArray etag;           // with either validator the request is conditional
    QByteArray lastModified;
    QUrl archiveService;       // see archiveService()
    int timeoutSeconds = 60;
};

struct FeedFetchResult {
    enum class Outcome { Read, NotModified, Failed, Cancelled };
    Outcome outcome = Outcome::Failed;
    Feed feed;                 // Read: archive.org embeds resolved, notes as the feed wrote them
    QString feedUrl;           // where the feed was read, after discovery and redirects
    QByteArray etag;           // Read: the validators of the answer
    QByteArray lastModified;
    QString reason;            // Failed: why, in words
    QStringList problems;      // Read: what had to be left out, in words
};

// Reads one feed from the web, as a job: the address may be the feed's or a
// web page's that names it (one step of discovery is followed); the episodes
// whose audio is an archive.org embed are resolved through archive.org's
// metadata service, a few at a time; an embed that cannot be resolved is left
// out and named among the problems. Ends exactly once with finished(),
// never from inside start().
class FeedFetch : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostLookupsAtOnce = 4;
    static constexpr int kMostLookups = 200;

    FeedFetch(WebClient& web, FeedFetchRequest request);
    ~FeedFetch() override;

    void start();
    // Reads a document already at hand (a file) as if it had come from
    // `address`, then goes on as start() does.
    void startWithDocument(const QByteArray& bytes, const QUrl& address);
    void cancel();

    bool isFinished() const { return m_finished; }
    const FeedFetchResult& result() const { return m_result; }

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void download(const QString& url, bool conditional, bool mayDiscover);
    void takeDocument(const QByteArray& bytes, const QUrl& address, bool mayDiscover);
    void resolveArchive();
    void startLookups();
    void takeLookup(FeedDownload* lookup, const QString& identifier);
    void finishRead();
    void fail(const QString& reason);
    void finish(FeedFetchResult::Outcome outcome);

    WebClient& m_web;
    FeedFetchRequest m_request;
    std::unique_ptr<FeedDownload> m_download;
    std::vector<std::pair<QString, std::unique_ptr<FeedDownload>>> m_lookups;
    QStringList m_pendingIdentifiers;
    FeedFetchResult m_result;
    bool m_started = false;
    bool m_finished = false;
};

}  // namespace tolvanir
