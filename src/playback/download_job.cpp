// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/download_job.h"

#include "core/disk_space.h"
#include "core/file_writer.h"
#include "core/web_client.h"
#include "lists/file_name_bytes.h"
#include "playback/receiving_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tolvanir {
namespace {

DiskSpace& systemDiskSpace()
{
    static StorageDiskSpace disk;
    return disk;
}

}  // namespace

DownloadJob::DownloadJob(WebClient& web, Request request)
    : m_web(web), m_request(std::move(request)),
      m_file(std::make_unique<ReceivingFile>(m_request.destination, m_request.address, m_request.station,
                                             m_request.makeWriter ? m_request.makeWriter() : nullptr))
{
    m_resumes = m_file->findResumable();
}

DownloadJob::~DownloadJob() = default;

QString DownloadJob::folder() const
{
    return QFileInfo(m_request.destination).absolutePath();
}

void DownloadJob::begin()
{
    const QString name = QFileInfo(m_request.destination).fileName();
    if (!fitsInFileName(name)) {
        // Nothing is asked for: the transfer could never be put in place.
        const QString reason =
            QCoreApplication::translate("tolvanir::Downloads", "ファイル名が長すぎます（%1 バイト、上限 %2 バイト）");
        failWith(Failure::Save, reason.arg(fileNameBytes(name)).arg(kMostFileNameBytes));
        return;
    }
    if (!m_file->open()) {
        failOnDisk();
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
    request.checkHead = [this](const ResponseHead& head) { return judgeHead(head); };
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

// Runs before the first byte of the body reaches the part.
QString DownloadJob::judgeHead(const ResponseHead& head)
{
    const QString refusal = m_file->takeHead(head);
    if (!refusal.isEmpty())
        return refusal;
    if (!fitsOnDisk()) {
        m_diskFault = DiskFault::NoSpace;
        return diskFaultText(m_diskFault, folder());
    }
    m_file->noteAnswer();
    return {};
}

// The rest still to come fits in the destination's free space; a length
// that was not declared is not judged.
bool DownloadJob::fitsOnDisk() const
{
    const qint64 rest = m_file->expectedLength() - m_file->alreadyThere();
    if (m_file->expectedLength() < 0 || rest <= 0)
        return true;
    DiskSpace& disk = m_request.disk ? *m_request.disk : systemDiskSpace();
    return fitsInFreeSpace(disk.clusters(folder()), rest);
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
        if (m_diskFault == DiskFault::NoSpace) {
            // Refused before its body: a part being resumed stays as it was,
            // to go on once there is room.
            m_file->keepUntouched();
            failWith(Failure::Save, diskFaultText(m_diskFault, folder()));
        } else if (result.failure == FetchFailure::WriteError || m_file->errorNumber() != 0) {
            failOnDisk();
        } else {
            m_file->keepForResume(result);  // or removes the part
            failWith(Failure::Transfer, result.errorText);
        }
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

// The disk refused the part: a resume cannot help, so the part goes; the
// user is told why, with the folder.
void DownloadJob::failOnDisk()
{
    m_diskFault = diskFaultOf(m_file->errorNumber(), folder());
    m_file->discard();
    failWith(Failure::Save, diskFaultText(m_diskFault, folder()));
}

void DownloadJob::save()
{
    m_stage = Stage::Saving;
    Q_EMIT saving();
    if (!m_file->finishWriting()) {
        failOnDisk();
        return;
    }
    const qint64 size = m_file->size();
    if (m_file->expectedLength() >= 0 && size != m_file->expectedLength()) {
        // A body that ended well but is shorter than the full length (a 206
        // that stopped early): a transfer error, nothing saved.
        m_file->discard();
        failWith(Failure::Transfer,
                 QCoreApplication::translate("tolvanir::Downloads", "受信が途中で切れました（%1 / %2 バイト）").arg(size).arg(m_file->expectedLength()));
        return;
    }
    if (!isLongEnough(size)) {
        m_file->discard();
        failWith(Failure::TooSmall, QCoreApplication::translate("tolvanir::Downloads", "ダウンロード失敗"));
        return;
    }
    if (!m_file->replaceDestination()) {
        failOnDisk();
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
