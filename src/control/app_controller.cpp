// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/app_controller.h"

#include "control/main_window_view.h"
#include "control/notices.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/job.h"
#include "lists/date_list.h"
#include "lists/list_building_job.h"
#include "lists/page_failures.h"
#include "lists/station_table.h"
#include "playback/stale_parts.h"

namespace tolvanir {
AppController::AppController(AppContext& context, BroadcastLists& lists, MainWindowView& view, QObject* parent)
    : QObject(parent), m_context(context), m_lists(lists), m_view(view), m_views(view), m_listening(context, m_views),
      m_queue(context, m_views, m_listening), m_notices(new Notices(context.svc.dialogs, this)),
      m_stations(readStationChoice(context.settings))
{
    m_queue.setOtherWorkRunning([this] { return m_run != nullptr; });
    connect(&m_queue, &DownloadQueue::stateChanged, this, &AppController::workStateChanged);
    connect(&m_queue, &DownloadQueue::finished, this, &AppController::endIfRequested);
}

AppController::~AppController() = default;

WorkState AppController::workState() const
{
    if (m_context.state.ended)
        return WorkState::Ended;
    if (m_run)
        return WorkState::BuildingLists;
    if (m_queue.isSaving())
        return WorkState::Saving;
    if (m_queue.isBatchRunning())
        return WorkState::Batch;
    if (m_queue.isBusy())
        return WorkState::Downloading;
    return WorkState::Idle;
}

void AppController::message(const QString& text)
{
    if (m_context.svc.dialogs)
        m_context.svc.dialogs->message(text);
}

void AppController::openAddress(const QString& address)
{
    m_views.setUrlText(address);
    m_context.svc.opener->open(address);
}

// ---- the list building run ----

void AppController::buildLists()
{
    if (m_run || m_lists.isBuilt() || m_context.state.ended || !m_context.svc.web)
        return;
    m_view.setBuildButtonEnabled(false);
    announce(m_context, tr("リスト作成開始"));
    m_context.svc.feedback->setBusyPointer(true);
    m_run = std::make_unique<ListBuildingJob>(m_lists, *m_context.svc.web, m_context.net,
                                              m_context.prefs.downloadFolder(), m_stations);
    connect(m_run.get(), &ListBuildingJob::pageFailed, m_notices,
            [this](const PageFailure& failure) { m_notices->show(pageFailureText(failure)); });
    connect(m_run.get(), &ListBuildingJob::stationListed, this, &AppController::stationListed);
    connect(m_run.get(), &Job::finished, this, [this] {
        // The end waits for the boxes of the pages that failed.
        QMetaObject::invokeMethod(this, [this] { m_notices->afterShown([this] { runEnded(); }); },
                                  Qt::QueuedConnection);
    });
    m_run->start();
    Q_EMIT workStateChanged();
}

void AppController::stationListed(int station)
{
    if (m_lists[station].count() > 0)
        m_view.enableDateList(station);
}

void AppController::runEnded()
{
    if (m_context.state.ended) {
        releaseLater(m_run);  // stopped by the exit
        return;
    }
    const bool found = m_run->outcome().succeeded();
    const QList<int> unreached = m_run->unreachedStations();
    m_context.svc.feedback->setBusyPointer(false);
    if (!found) {
        m_view.setBuildButtonEnabled(true);
        message(tr("リストが作成できません"));  // an exit asked for meanwhile waits for it
        releaseLater(m_run);
        Q_EMIT workStateChanged();
        if (m_exitRequested) {
            endIfRequested();
            return;
        }
        tellUnreachedStations(unreached);
        return;
    }
    m_view.enableDateList(0);  // station 0's list is switched on in any case
    m_view.showListsBuilt();
    releaseLater(m_run);
    m_lists.setBuilt();
    Q_EMIT workStateChanged();
    if (m_exitRequested) {
        endIfRequested();
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_context.svc.feedback->beep();
    announce(m_context, tr("リスト作成完了"));
    tellUnreachedStations(unreached);
    if (m_context.svc.clock)
        removeStaleParts(m_lists, m_context.prefs.downloadFolder(), m_context.svc.clock->now());
}

// Once per run: the stations none of whose pages came, and where they can be
// left out.
void AppController::tellUnreachedStations(const QList<int>& stations)
{
    if (!stations.isEmpty())
        announce(m_context, unreachedStationsText(stations));
}

void AppController::setStationRead(int station, bool read)
{
    if (!isStation(station) || m_stations.isRead(station) == read)
        return;
    m_stations.setRead(station, read);
    writeStationChoice(m_context.settings, m_stations);
    Q_EMIT stationChoiceChanged(station);
    announce(m_context, stationChoiceText(station, read));
}

// ---- the exit procedure ----

void AppController::requestExit()
{
    if (m_context.state.ended)
        return;
    const WorkState state = workState();
    if (state == WorkState::Saving) {
        message(tr("保存中"));
        return;
    }
    if (state != WorkState::Idle && m_exitRequested) {
        askToAbandonWork();
        return;
    }
    if (state != WorkState::Idle) {
        message(tr("ネットからのデータ受信後に終了します。"));
        m_exitRequested = true;
        m_queue.finishForTheEnd();
        return;
    }
    message(tr("終了します"));
    endProgram();
}

// Asked again while the exit waits for the work: はい ends the program and
// stops the work at once (a download as Esc does, so that its part stays
// for a resume where the server allows one); いいえ goes on waiting. The
// user has just said so: no "終了します" box holds the end up.
void AppController::askToAbandonWork()
{
    Dialogs* dialogs = m_context.svc.dialogs;
    if (!dialogs || !dialogs->askYesNo(tr("ダウンロードを中止して終了しますか？")))
        return;
    // The work may have ended the program while the question was open.
    if (m_context.state.ended)
        return;
    endProgram();  // first: the ends of the work below tell nothing more
    m_queue.stopForTheEnd();
    if (m_run)
        m_run->cancel();
}

// Ends the program when the user asked to exit and nothing runs any more.
void AppController::endIfRequested()
{
    if (!m_exitRequested || m_run || m_queue.isBusy() || m_context.state.ended)
        return;
    message(tr("終了します"));
    endProgram();
}

void AppController::endProgram()
{
    m_context.endProgram();
    Q_EMIT workStateChanged();
}

}  // namespace tolvanir
