// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/download_queue.h"

#include "control/download_batch.h"
#include "control/download_target.h"
#include "control/entry_download.h"
#include "control/listening.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "lists/marker.h"

#include <QFileInfo>

namespace tolvanir {

// Runs at most one EntryDownload and one DownloadBatch at a time, owned through m_download and
// m_batch, and ties their ends together. choose() opens, refuses or downloads a line; a download
// chosen so sets m_batchAfterDownload, and downloadEnded() then starts the batch unless the
// download was cancelled. The batch gets each line's download through the callback made in
// startBatch(), which calls start(); each download's end calls entryDone() on the batch, and the
// batch's finish reaches batchEnded() through the event loop. m_ending, set by finishForTheEnd()
// or stopForTheEnd(), keeps further lines from starting and turns the last end into finished().
DownloadQueue::DownloadQueue(AppContext& context, DownloadView& view, Listening& listening, QObject* parent)
    : QObject(parent), m_context(context), m_view(view), m_listening(listening)
{
}

DownloadQueue::~DownloadQueue() = default;

void DownloadQueue::addSource(DownloadSource* source)
{
    m_sources.append(source);
}

bool DownloadQueue::isDownloadRunning() const
{
    // A download counts as running only until its job finishes, while isBusy() counts it for as
    // long as m_download holds it.
    return m_download && !m_download->job().isFinished();
}

bool DownloadQueue::isSaving() const
{
    return m_download && m_download->job().stage() == DownloadJob::Stage::Saving;
}

bool DownloadQueue::isBusy() const
{
    return m_download || m_batch;
}

bool DownloadQueue::workRunning() const
{
    // When no callback for other work was set, only the queue's own download and batch count.
    return isBusy() || (m_otherWorkRunning && m_otherWorkRunning());
}

void DownloadQueue::message(const QString& text)
{
    // Without a dialogs service the text is not shown anywhere.
    if (m_context.svc.dialogs)
        m_context.svc.dialogs->message(text);
}

void DownloadQueue::tellReservation(bool reserved)
{
    announce(m_context, reserved ? tr("#マークを付けました") : tr("#マークを消しました"));
}

// ---- choosing ----

void DownloadQueue::choose(std::unique_ptr<DownloadTarget> target)
{
    // A null target is ignored, and so is any choice once the program has ended.
    if (!target || m_context.state.ended)
        return;
    // workRunning lets the target refuse a download while another download, a batch or other work
    // runs.
    Choice choice = target->choice(m_context.prefs.downloadMode(), workRunning());
    // While its download runs, the built-in player plays it from its address.
    if (target->marker() == Marker::Downloading && m_listening.usesBuiltInPlayer())
        choice = {ChoiceAction::OpenAddress};
    // chosen() runs for opens and downloads alike, before either starts; for an episode it records
    // the episode as used.
    if (choice.action != ChoiceAction::Refuse)
        target->chosen();
    switch (choice.action) {
    case ChoiceAction::OpenAddress:
    case ChoiceAction::OpenSavedFile:
        if (const QString refusal = target->open(choice.action, m_listening); !refusal.isEmpty())
            message(refusal);
        return;
    case ChoiceAction::Refuse:
        message(tr("ダウンロード中"));
        return;
    case ChoiceAction::Download:
        break;
    }
    // Set before start() so that downloadEnded() can tell a chosen download from one the batch
    // reached.
    m_batchAfterDownload = true;
    // A refused address ends as a failed download: the batch runs on.
    if (!start(std::move(target), choice.toTemporaryFile, choice.play))
        startBatch();
}

// Starts a line's download when it can say what to download. A refusal is
// told, and the line loses its reservation as after a failed download;
// false then.
bool DownloadQueue::start(std::unique_ptr<DownloadTarget> target, bool toTemporaryFile, bool play)
{
    const DownloadOrder order = target->order(toTemporaryFile);
    // With no request and an empty refusal the target is gone: false is returned silently and the
    // marker is left alone.
    if (!order.request) {
        if (!order.refusal.isEmpty()) {
            // Only a reserved line loses its marker; any other marker stays as it was.
            if (target->marker() == Marker::Reserved)
                target->setMarker(Marker::None);
            message(order.refusal);
        }
        return false;
    }
    DownloadJob::Request request = *order.request;
    request.timeoutSeconds = m_context.net.downloadTimeoutSeconds();
    m_download = std::make_unique<EntryDownload>(m_context, m_view, std::move(target), request, play);
    connect(m_download.get(), &EntryDownload::ended, this, &DownloadQueue::downloadEnded);
    m_download->setPlayback([this](const QString& path) {
        m_listening.playSavedFile(path, QFileInfo(path).completeBaseName());
    });
    // A download started after finishForTheEnd() is likewise dropped once received.
    if (m_ending)
        m_download->job().dropWhenReceived();
    m_download->start();
    Q_EMIT stateChanged();
    return true;
}

void DownloadQueue::downloadEnded()
{
    // conclude() and the outcome are read before releaseLater(), since both need the job.
    const QString box = m_download->conclude();
    const bool cancelled = m_download->job().outcome().cancelled();
    if (!box.isEmpty())
        message(box);  // the download still counts as running while it is open
    releaseLater(m_download);
    Q_EMIT stateChanged();
    // On the way to exit no next line starts: a running batch is cancelled and its finish emits
    // finished() through batchEnded(); without a batch the queue is done now.
    if (m_ending) {
        m_batchAfterDownload = false;
        if (m_batch)
            m_batch->cancel();  // its end is the queue's
        else
            Q_EMIT finished();
        return;
    }
    // Inside a batch the batch picks the next line, whatever this download's outcome.
    if (m_batch) {
        m_batch->entryDone();
        return;
    }
    // A chosen download cancelled with Esc starts no batch; one that succeeded or failed does.
    const bool batchFollows = m_batchAfterDownload && !cancelled;
    m_batchAfterDownload = false;
    if (batchFollows)
        startBatch();
}

// ---- the batch ----

void DownloadQueue::startBatchWhenIdle()
{
    if (!workRunning() && !m_ending && !m_context.state.ended)
        startBatch();
}

void DownloadQueue::startBatch()
{
    // Cleared here too, so a batch started from choose() after a refused address leaves no flag
    // behind.
    m_batchAfterDownload = false;
    m_batch = std::make_unique<DownloadBatch>(m_sources, [this](std::unique_ptr<DownloadTarget> target) {
        // Once the program is ending, no further line is started and the batch is cancelled.
        if (m_ending) {
            m_batch->cancel();
            return false;
        }
        target->reached();
        return start(std::move(target), false, false);
    });
    connect(m_batch.get(), &Job::finished, this,
            [this] { QMetaObject::invokeMethod(this, &DownloadQueue::batchEnded, Qt::QueuedConnection); });
    m_batch->start();
    Q_EMIT stateChanged();
}

void DownloadQueue::batchEnded()
{
    // A late queued call is ignored when there is no batch or the batch held now has not finished.
    if (!m_batch || !m_batch->isFinished())
        return;
    releaseLater(m_batch);
    Q_EMIT stateChanged();
    Q_EMIT finished();
}

// ---- stopping ----

void DownloadQueue::cancel()
{
    // Esc with no running download does nothing, even while a batch waits between lines.
    if (!isDownloadRunning())
        return;
    // The batch is cancelled before the download, so no further line follows this one.
    if (m_batch)
        m_batch->cancel();
    m_download->job().cancel();
}

void DownloadQueue::finishForTheEnd()
{
    m_ending = true;
    // The running download still finishes receiving; no new line starts, since start() and the
    // batch callback check m_ending.
    if (m_download)
        m_download->job().dropWhenReceived();
}

void DownloadQueue::stopForTheEnd()
{
    // Unlike finishForTheEnd(), the batch and the running download are stopped at once.
    m_ending = true;
    if (m_batch)
        m_batch->cancel();
    if (isDownloadRunning())
        m_download->job().cancel();
}

}  // namespace tolvanir
