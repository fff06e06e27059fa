// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace tolvanir {

struct FetchResult;
class WebClient;

// What one request of the feed engine needs to know.
struct DownloadRequest {
    QString url;
    int timeoutSeconds = 60;
    qint64 maxBytes = 0;      // the largest body taken
    QByteArray etag;          // asked as If-None-Match when set
    QByteArray lastModified;  // asked as If-Modified-Since when set
};

struct DownloadResult {
    bool ok = false;          // the whole answer arrived (a 304 too)
    bool cancelled = false;
    int status = 0;
    QByteArray body;
    QString url;              // after redirects
    QByteArray etag;
    QByteArray lastModified;
    QString reason;           // in words, when not ok
};

// One request of the feed engine through the program's web client, as a
// job: it reports progress, can be cancelled, and ends exactly once with
// finished(), never from inside start().
class FeedDownload : public QObject {
    Q_OBJECT
public:
    FeedDownload(WebClient& web, DownloadRequest request);
    ~FeedDownload() override;

    void start();
    void cancel();
    bool isFinished() const { return m_finished; }
    const DownloadResult& result() const { return m_result; }

    // Validators as header lines; values with line breaks or other control
    // characters are left out, so that nothing can be added to the request.
    static QByteArray conditionalFields(const QByteArray& etag, const QByteArray& lastModified);

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void transferEnded(const FetchResult& fetched);
    void finish(DownloadResult result);

    struct Transfer;
    WebClient& m_web;
    DownloadRequest m_request;
    std::unique_ptr<Transfer> m_transfer;
    DownloadResult m_result;
    bool m_finished = false;
};

}  // namespace tolvanir
