// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_web.h"

#include <QIODevice>

namespace tolvanir::test {

// Stores the length that progress reports as the total, and replaces any earlier head before
// handing it to the request's checkHead, if there is one.
bool FakeFetchJob::sendHead(int status, qint64 length, bool acceptsRanges, const QByteArray& etag)
{
    m_length = length;
    m_result.head = ResponseHead();
    m_result.head.status = status;
    m_result.head.length = length;
    m_result.head.acceptsRanges = acceptsRanges;
    m_result.head.etag = etag;
    if (m_request.checkHead) {
        const QString refusal = m_request.checkHead(m_result.head);
        if (!refusal.isEmpty()) {
            failWith(FetchFailure::Refused, refusal);
            return false;
        }
    }
    return true;
}

// Ignored once the job has ended, for instance after a refused head or a cancel; received counts
// the bytes whether they go to the sink or into body.
void FakeFetchJob::sendBody(const QByteArray& bytes)
{
    if (isFinished())
        return;
    if (m_request.sink)
        m_request.sink->write(bytes);
    else
        m_result.body += bytes;
    m_result.received += bytes.size();
    Q_EMIT progress(m_result.received, m_length);
}

void FakeFetchJob::succeed(const QString& text)
{
    m_result.outcome = FetchOutcome::Succeeded;
    m_result.text = text;
    m_result.url = m_request.url;
    finish(m_result);
}

void FakeFetchJob::failWith(FetchFailure failure, const QString& reason)
{
    m_result.outcome = FetchOutcome::Failed;
    m_result.failure = failure;
    m_result.errorText = reason;
    m_result.url = m_request.url;
    finish(m_result);
}

// Does nothing on a finished job, so wasCancelled stays false if the transfer had already ended.
void FakeFetchJob::cancel()
{
    if (isFinished())
        return;
    m_cancelled = true;
    m_result.outcome = FetchOutcome::Cancelled;
    m_result.errorText = QStringLiteral("中止しました");
    finish(m_result);
}

std::unique_ptr<FetchJob> FakeWebClient::start(const FetchRequest& request)
{
    // Ownership goes to the caller; started keeps only a QPointer, which turns null once the
    // caller deletes the job.
    auto job = std::make_unique<FakeFetchJob>(request);
    started.append(job.get());
    return job;
}

FakeFetchJob* FakeWebClient::job(const QString& url) const
{
    // Walks backwards so that the latest start of a repeated address wins, and skips jobs already
    // deleted.
    for (qsizetype i = started.size() - 1; i >= 0; --i) {
        if (started[i] && started[i]->request().url == url)
            return started[i];
    }
    return nullptr;
}

QStringList FakeWebClient::urls() const
{
    QStringList out;
    for (const auto& job : started)
        out.append(job ? job->request().url : QString());
    return out;
}

}  // namespace tolvanir::test
