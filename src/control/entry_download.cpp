// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/entry_download.h"

#include "control/download_target.h"
#include "control/download_view.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/free_space.h"
#include "lists/marker.h"

namespace tolvanir {
namespace {

// A status of the download, shown again in the language chosen.
LiveText status(const char* source)
{
    return LiveText::translated(EntryDownload::staticMetaObject.className(), source);
}

// The free-space check measures as the download-folder label does.
DownloadJob::Request withDiskSpace(DownloadJob::Request request, AppContext& context)
{
    if (!request.disk)
        request.disk = context.svc.disk;
    return request;
}

}  // namespace

EntryDownload::EntryDownload(AppContext& context, DownloadView& view, std::unique_ptr<DownloadTarget> target,
                             DownloadJob::Request request, bool play)
    : m_context(context), m_view(view), m_target(std::move(target)), m_play(play), m_before(m_target->marker()),
      m_job(*context.svc.web, withDiskSpace(std::move(request), context))
{
    connect(&m_job, &DownloadJob::receiving, this, &EntryDownload::receiving);
    connect(&m_job, &DownloadJob::saving, this,
            [this] { m_view.setStatusText(status(QT_TR_NOOP(" 保存中．．．"))); });
    connect(&m_job, &DownloadJob::progress, this, &EntryDownload::showProgress);
    connect(&m_job, &Job::finished, this,
            [this] { QMetaObject::invokeMethod(this, &EntryDownload::ended, Qt::QueuedConnection); });
}

EntryDownload::~EntryDownload() = default;

void EntryDownload::start()
{
    m_view.setUrlText(m_job.request().address);
    m_target->setMarker(Marker::Downloading);
    announce(m_context, m_job.resumes() ? tr("ダウンロード再開") : tr("ダウンロード開始"));
    m_job.start();
}

void EntryDownload::receiving()
{
    m_context.svc.feedback->setBusyPointer(true);
    m_view.setStatusText(status(QT_TR_NOOP("ダウンロード中．．．")));
}

// At most a few updates a second reach the window, however fast the data
// comes; the first and the last always do.
void EntryDownload::showProgress(qint64 received, qint64 total)
{
    constexpr qint64 kProgressIntervalMs = 250;
    if (m_progressClock.isValid() && m_progressClock.elapsed() < kProgressIntervalMs && received != total)
        return;
    m_progressClock.start();
    m_view.setProgress(received, total);
}

QString EntryDownload::conclude()
{
    m_context.svc.feedback->setBusyPointer(false);
    m_view.setProgress(0, 0);
    const JobOutcome& outcome = m_job.outcome();
    if (outcome.succeeded()) {
        saved();
        return QString();
    }
    if (outcome.cancelled()) {
        m_target->setMarker(m_before);  // as it was before
        if (m_job.wasDropped() || m_context.state.ended)
            return QString();  // the program ends: nothing more to tell
        m_view.setStatusText(status(QT_TR_NOOP("ダウンロード中止．．．")));
        announce(m_context, tr("ダウンロード中止"));
        return QString();
    }
    m_target->setMarker(Marker::None);
    switch (m_job.failure()) {
    case DownloadJob::Failure::Save:
        // The reason and the folder are announced and shown in a box, the
        // label says "保存エラー．．．"; a part removed gave its room back.
        m_view.setStatusText(status(QT_TR_NOOP("保存エラー．．．")));
        m_view.setFreeSpaceText(freeSpaceText(m_context));
        announce(m_context, outcome.reason);
        // In the message-box mode the announcement was that box already.
        return m_context.prefs.announcementMode() == AnnouncementMode::MessageBox ? QString() : outcome.reason;
    case DownloadJob::Failure::TooSmall:
        m_view.setStatusText(LiveText());
        m_view.setFreeSpaceText(freeSpaceText(m_context));
        return outcome.reason;
    case DownloadJob::Failure::Transfer:
    case DownloadJob::Failure::None:
        break;
    }
    m_view.setStatusText(status(QT_TR_NOOP("ダウンロードエラー．．．")));
    return outcome.reason;
}

void EntryDownload::saved()
{
    const QString path = m_job.request().destination;
    m_view.setStatusText(LiveText());
    m_view.setFreeSpaceText(freeSpaceText(m_context));
    m_target->saved(path);
    if (!m_play) {
        announce(m_context, tr("保存終了"));
        return;
    }
    announce(m_context, tr("保存終了。再生を行います。"));
    if (m_playSaved) {
        m_playSaved(path);
        return;
    }
    m_view.setUrlText(path);
    m_context.svc.opener->open(path);
}

}  // namespace tolvanir
