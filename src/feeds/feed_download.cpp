// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_download.h"

#include <QCoreApplication>

#include "core/web_client.h"


namespace tolvanir {
namespace {

bool isHeaderValue(const QByteArray& value)
{
    // Refuses empty values, more than 1024 bytes, and any byte below 0x20 or equal to 0x7F, which
    // covers CR, LF and tab.
    if (value.isEmpty() || value.size() > 1024)
        return false;
    for (const char c : value) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return false;
    }
    return true;
}

QString tooLargeText(qint64 maxBytes)
{
    return QCoreApplication::translate("tolvanir::Feeds", "大きすぎます（%1 バイトを超えています）").arg(maxBytes);
}

}  // namespace

// The web client's transfer.
struct FeedDownload::Transfer {
    std::unique_ptr<FetchJob> job;
};

FeedDownload::FeedDownload(WebClient& web, DownloadRequest request) : m_web(web), m_request(std::move(request)) {}

FeedDownload::~FeedDownload() = default;

QByteArray FeedDownload::conditionalFields(const QByteArray& etag, const QByteArray& lastModified)
{
    // Each kept validator becomes its own CRLF-ended line; either may be dropped alone, and with
    // both dropped the block is empty.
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
    const qint64 maxBytes = m_request.maxBytes;
    // A limit of 0 or less leaves maxHeldBody unset here, and checkHead then always returns empty
    // text.
    if (maxBytes > 0)
        request.maxHeldBody = maxBytes;
    // Refuses as soon as the head announces a larger length, before any body; otherwise the size
    // rests on maxHeldBody, reported as TooLarge in transferEnded.
    request.checkHead = [maxBytes](const ResponseHead& head) {
        return maxBytes > 0 && head.length > maxBytes ? tooLargeText(maxBytes) : QString();
    };
    m_transfer = std::make_unique<Transfer>();
    m_transfer->job = m_web.start(request);
    FetchJob* job = m_transfer->job.get();
    QObject::connect(job, &FetchJob::progress, this, &FeedDownload::progress);
    QObject::connect(job, &FetchJob::finished, this, [this, job] { transferEnded(job->result()); });
}

void FeedDownload::transferEnded(const FetchResult& fetched)
{
    DownloadResult out;
    out.ok = fetched.ok();
    out.cancelled = fetched.outcome == FetchOutcome::Cancelled;
    out.status = fetched.head.status;
    out.body = fetched.body;
    out.url = fetched.url;
    out.etag = fetched.head.etag;
    out.lastModified = fetched.head.lastModified;
    // Cancelling wins over TooLarge, and TooLarge gets the same words as the head check; otherwise
    // the client's own text.
    out.reason = out.cancelled                                ? QCoreApplication::translate("tolvanir::Feeds", "取り消しました")
        : fetched.failure == FetchFailure::TooLarge ? tooLargeText(m_request.maxBytes)
                                                    : fetched.errorText;
    finish(std::move(out));
}

void FeedDownload::cancel()
{
    if (m_finished)
        return;
    // While the job runs, cancelling goes through it so that the result arrives once through
    // transferEnded; before start() or after the job ended, the cancelled result is made here.
    if (m_transfer && m_transfer->job && !m_transfer->job->isFinished()) {
        m_transfer->job->cancel();  // its finished() ends this download
        return;
    }
    DownloadResult out;
    out.cancelled = true;
    out.url = m_request.url;
    out.reason = QCoreApplication::translate("tolvanir::Feeds", "取り消しました");
    finish(std::move(out));
}

void FeedDownload::finish(DownloadResult result)
{
    // Only the first call sets the result and emits; later ones are ignored.
    if (m_finished)
        return;
    m_finished = true;
    m_result = std::move(result);
    Q_EMIT finished();
}

}  // namespace tolvanir
