// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_download.h"

#include "core/web_client.h"

#include <QPointer>
#include <QTimer>

namespace tolvanir {
namespace {

constexpr int kPollMs = 5;

bool isHeaderValue(const QByteArray& value)
{
    if (value.isEmpty() || value.size() > 1024)
        return false;
    for (const char c : value) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return false;
    }
    return true;
}

}  // namespace

// The web client's transfer, watched until it ends.
struct FeedDownload::Transfer {
    std::unique_ptr<PendingFetch> fetch;
    QTimer poll;
};

FeedDownload::FeedDownload(WebClient& web, DownloadRequest request) : m_web(web), m_request(std::move(request)) {}

FeedDownload::~FeedDownload() = default;

QByteArray FeedDownload::conditionalFields(const QByteArray& etag, const QByteArray& lastModified)
{
    QByteArray out;
    if (isHeaderValue(etag))
        out += "If-None-Match: " + etag + "\r\n";
    if (isHeaderValue(lastModified))
        out += "If-Modified-Since: " + lastModified + "\r\n";
    return out;
}

void FeedDownload::start()
{
    FetchRequest request;
    request.url = m_request.url;
    request.timeoutSeconds = m_request.timeoutSeconds;
    request.mode = BodyMode::Bytes;
    request.extraFields = conditionalFields(m_request.etag, m_request.lastModified);
    const QPointer<FeedDownload> self(this);
    request.progress = [self](qint64 received, qint64 total) {
        if (self)
            Q_EMIT self->progress(received, total);
    };
    const qint64 maxBytes = m_request.maxBytes;
    request.checkHead = [maxBytes](const ResponseHead& head) {
        return maxBytes > 0 && head.length > maxBytes ? QStringLiteral("大きすぎます（%1 バイトを超えています）").arg(maxBytes)
                                                       : QString();
    };
    m_transfer = std::make_unique<Transfer>();
    m_transfer->fetch = m_web.start(request);
    // The transfer runs on the event loop; its end is looked for there, so
    // that finished() never comes from inside start().
    QObject::connect(&m_transfer->poll, &QTimer::timeout, this, [this] {
        if (m_finished || !m_transfer->fetch || !m_transfer->fetch->isFinished())
            return;
        const FetchResult fetched = m_transfer->fetch->wait();
        DownloadResult out;
        out.ok = fetched.ok();
        out.status = fetched.head.status;
        out.body = fetched.body;
        out.url = fetched.url;
        out.etag = fetched.head.etag;
        out.lastModified = fetched.head.lastModified;
        out.reason = fetched.errorText;
        if (out.ok && m_request.maxBytes > 0 && out.body.size() > m_request.maxBytes) {
            out.ok = false;
            out.body.clear();
            out.reason = QStringLiteral("大きすぎます（%1 バイトを超えています）").arg(m_request.maxBytes);
        }
        finish(std::move(out));
    });
    m_transfer->poll.start(kPollMs);
}

void FeedDownload::cancel()
{
    if (m_finished)
        return;
    DownloadResult out;
    out.cancelled = true;
    out.url = m_request.url;
    out.reason = QStringLiteral("取り消しました");
    finish(std::move(out));
}

void FeedDownload::finish(DownloadResult result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_result = std::move(result);
    if (m_transfer) {
        // The timer may be what called; it is only stopped here.
        m_transfer->poll.stop();
        m_transfer->fetch.reset();  // ends a transfer still running
    }
    Q_EMIT finished();
}

}  // namespace tolvanir
