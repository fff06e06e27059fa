// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/download_job.h"

#include "core/web_client.h"
#include "playback/receiving_file.h"

namespace tolvanir {

DownloadJob::DownloadJob(WebClient& web, Request request)
    : m_web(web), m_request(std::move(request)),
      m_file(std::make_unique<ReceivingFile>(m_request.destination, m_request.address, m_request.station))
{
    m_resumes = m_file->findResumable();
}

DownloadJob::~DownloadJob() = default;

void DownloadJob::begin()
{
    if (!m_file->open()) {
        m_file->discard();
        failWith(Failure::Save, QString());
        return;
    }
    m_stage = Stage::Receiving;
    Q_EMIT receiving();
    FetchRequest request;
    request.url = m_request.address;
    request.timeoutSeconds = m_request.timeoutSeconds;
    request.mode = BodyMode::Bytes;
    request.sink = m_file->sink();
    request.extraFields = m_file->requestFields();
    request.checkHead = [this](const ResponseHead& head) { return m_file->takeHead(head); };
    m_transfer = m_web.start(request);
    connect(m_transfer.get(), &FetchJob::progress, this, [this](qint64 received, qint64 total) {
        const qint64 there = m_file->alreadyThere();
        Q_EMIT progress(there + received, total >= 0 ? there + total : total);
    });
    connect(m_transfer.get(), &FetchJob::finished, this, &DownloadJob::transferEnded);
}

void DownloadJob::stop()
{
    if (m_transfer && !m_transfer->isFinished())
        m_transfer->cancel();  // its end is handled as a cancel
}

void DownloadJob::transferEnded()
{
    const FetchResult& result = m_transfer->result();
    if (result.outcome == FetchOutcome::Cancelled) {
        m_file->keepForResume(result);  // or removes the part
        m_stage = Stage::Done;
        finish({JobOutcome::Cancelled, result.errorText});
        return;
    }
    if (!result.ok()) {
        m_file->keepForResume(result);  // or removes the part
        // The disk refused the data: handled as a file that cannot be written.
        failWith(result.failure == FetchFailure::WriteError ? Failure::Save : Failure::Transfer, result.errorText);
        return;
    }
    if (m_dropWhenReceived) {
        m_file->discardUnlessKept();
        m_dropped = true;
        m_stage = Stage::Done;
        finish({JobOutcome::Cancelled, QString()});
        return;
    }
    save();
}

void DownloadJob::failWith(Failure failure, const QString& reason)
{
    m_failure = failure;
    m_stage = Stage::Done;
    fail(reason);
}

void DownloadJob::save()
{
    m_stage = Stage::Saving;
    Q_EMIT saving();
    if (!m_file->finishWriting()) {
        m_file->discard();
        failWith(Failure::Save, QString());
        return;
    }
    const qint64 size = m_file->size();
    if (m_file->expectedLength() >= 0 && size != m_file->expectedLength()) {
        // A body that ended well but is shorter than the full length (a 206
        // that stopped early): a transfer error, nothing saved.
        m_file->discard();
        failWith(Failure::Transfer,
                 QStringLiteral("受信が途中で切れました（%1 / %2 バイト）").arg(size).arg(m_file->expectedLength()));
        return;
    }
    if (!isLongEnough(size)) {
        m_file->discard();
        failWith(Failure::TooSmall, QStringLiteral("ダウンロード失敗"));
        return;
    }
    if (!m_file->replaceDestination()) {
        failWith(Failure::Save, QString());
        return;
    }
    m_stage = Stage::Done;
    succeed();
}

bool isLongEnough(qint64 bytes)
{
    return (bytes + 1023) / 1024 >= 50;
}

}  // namespace tolvanir
