// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/app_controller.h"

#include "control/download_target.h"
#include "control/entry_download.h"
#include "control/main_window_view.h"
#include "control/notices.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/free_space.h"
#include "core/job.h"
#include "lists/date_list.h"
#include "lists/dates.h"
#include "lists/list_building_job.h"
#include "lists/page_failures.h"
#include "lists/saved_files.h"
#include "lists/station_table.h"
#include "playback/address_check.h"
#include "playback/choice.h"
#include "playback/reservations.h"
#include "playback/reserved_batch.h"
#include "playback/stale_parts.h"
#include "playback/temporary_file.h"
#include "player/player.h"
#include "podcasts/episode_batch.h"
#include "podcasts/podcasts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tolvanir {
namespace {

// "保存先の空き容量が 1 GB を下回るため、自動ダウンロードを止めました".
QString spaceLimitText(qint64 megabytes)
{
    const QString amount = megabytes % 1024 == 0 ? QStringLiteral("%1 GB").arg(megabytes / 1024)
                                                 : QStringLiteral("%1 MB").arg(megabytes);
    return QCoreApplication::translate("tolvanir::AppController",
                                       "保存先の空き容量が %1 を下回るため、自動ダウンロードを止めました")
        .arg(amount);
}

}  // namespace

AppController::AppController(AppContext& context, BroadcastLists& lists, MainWindowView& view, QObject* parent)
    : QObject(parent), m_context(context), m_lists(lists), m_view(view), m_views(view),
      m_listening(new Listening(context, m_views, this)), m_notices(new Notices(context.svc.dialogs, this)),
      m_stations(readStationChoice(context.settings))
{
}

AppController::~AppController() = default;

WorkState AppController::workState() const
{
    if (m_context.state.ended)
        return WorkState::Ended;
    if (m_run)
        return WorkState::BuildingLists;
    if (m_download && m_download->job().stage() == DownloadJob::Stage::Saving)
        return WorkState::Saving;
    if (m_batch || m_episodeBatch)
        return WorkState::Batch;
    if (m_download)
        return WorkState::Downloading;
    return WorkState::Idle;
}

bool AppController::isDownloadRunning() const
{
    return m_download && !m_download->job().isFinished();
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

// ---- choosing and downloading ----

void AppController::chooseEntry(int station, int index)
{
    if (!isStation(station) || index < 0 || index >= m_lists[station].count() || m_context.state.ended)
        return;
    const DateList& list = m_lists[station];
    Choice choice = tolvanir::chooseEntry(station, list.marker(index), m_context.prefs.downloadMode(),
                                          workState() != WorkState::Idle);
    // While its download runs, the built-in player plays it from its address.
    if (list.marker(index) == Marker::Downloading && m_listening->usesBuiltInPlayer())
        choice = {ChoiceAction::OpenAddress};
    switch (choice.action) {
    case ChoiceAction::OpenAddress: {
        const QString address = entryAddress(m_lists, station, index);
        if (const auto url = checkedAddress(address, list.pageUrl(index), AddressUse::Open))
            m_listening->playAddress(*url, entryTitle(station, index), MediaKey::stream(*url));
        else
            message(refusedAddressText(address));
        return;
    }
    case ChoiceAction::OpenSavedFile: {
        const QString path = savedFilePath(m_lists, m_context.prefs.downloadFolder(), station, index);
        m_listening->playFile(path, entryTitle(station, index), MediaKey::savedFile(path));
        return;
    }
    case ChoiceAction::Refuse:
        message(tr("ダウンロード中"));
        return;
    case ChoiceAction::Download:
        break;
    }
    m_batchAfterDownload = true;
    // A refused address ends as a failed download: the batch runs on.
    if (!startDownload(station, index, choice.toTemporaryFile, choice.play))
        startBatch();
}

// Starts an entry's download when its address passes the check. A refused
// address is told, and the entry loses its reservation as after a failed
// download; false then.
bool AppController::startDownload(int station, int index, bool toTemporaryFile, bool play)
{
    DateList& list = m_lists[station];
    const QString address = entryAddress(m_lists, station, index);
    const auto url = checkedAddress(address, list.pageUrl(index), AddressUse::Download);
    if (!url) {
        list.trimBaseText(index);
        if (list.marker(index) == Marker::Reserved)
            list.setMarker(index, Marker::None);
        message(refusedAddressText(address));
        return false;
    }
    list.trimBaseText(index);  // the saved file is named after the text without blanks around it
    const QString destination =
        toTemporaryFile ? temporaryFile() : savedFilePath(m_lists, m_context.prefs.downloadFolder(), station, index);
    startEntryDownload(std::make_unique<BroadcastTarget>(m_lists, station, index), *url, destination, station, play);
    return true;
}

void AppController::startEntryDownload(std::unique_ptr<DownloadTarget> target, const QString& url,
                                       const QString& destination, int station, bool play)
{
    m_download = std::make_unique<EntryDownload>(
        m_context, m_views, std::move(target),
        DownloadJob::Request{url, destination, station, m_context.net.downloadTimeoutSeconds()}, play);
    connect(m_download.get(), &EntryDownload::ended, this, &AppController::downloadEnded);
    m_download->setPlayback([this](const QString& path) {
        m_listening->playSavedFile(path, QFileInfo(path).completeBaseName());
    });
    if (m_exitRequested)
        m_download->job().dropWhenReceived();
    m_download->start();
    Q_EMIT workStateChanged();
}

// ---- podcast episodes ----

void AppController::chooseEpisode(int show, int row)
{
    if (!m_podcasts || show < 0 || show >= m_podcasts->shows().count() || m_context.state.ended)
        return;
    const EpisodeList& list = m_podcasts->shows().episodes(show);
    if (row < 0 || row >= list.count())
        return;
    const QString feedUrl = m_podcasts->shows().subscription(show).url;
    const Episode episode = list.episode(row);
    // Episodes are chosen as the date lists' entries of stations 1 to 13.
    const Choice choice = tolvanir::chooseEntry(1, list.marker(row), m_context.prefs.downloadMode(),
                                                workState() != WorkState::Idle);
    const bool streamWhileDownloading = list.marker(row) == Marker::Downloading && m_listening->usesBuiltInPlayer();
    const ChoiceAction action = streamWhileDownloading ? ChoiceAction::OpenAddress : choice.action;
    if (action != ChoiceAction::Refuse)
        m_podcasts->episodeUsed(feedUrl, episode.audioUrl);  // played, or downloaded to be played
    switch (action) {
    case ChoiceAction::OpenAddress:
    case ChoiceAction::OpenSavedFile:
        m_listening->playEpisode(show, row);
        return;
    case ChoiceAction::Refuse:
        message(tr("ダウンロード中"));
        return;
    case ChoiceAction::Download:
        break;
    }
    m_batchAfterDownload = true;
    if (!startEpisodeDownload(feedUrl, episode.audioUrl, choice.toTemporaryFile, choice.play))
        startBatch();
}

void AppController::setPlayer(Player* player)
{
    m_listening->setPlayer(player);
}

void AppController::setPodcasts(Podcasts* podcasts)
{
    m_podcasts = podcasts;
    m_listening->setPodcasts(podcasts);
}

void AppController::playFile(const QString& path)
{
    m_listening->playSavedFile(path);
}

// The station's name and the date line are the language's.
LiveText AppController::entryTitle(int station, int index) const
{
    return LiveText::made([station, base = m_lists[station].baseText(index).trimmed()] {
        return tr("%1　%2", "a station's name and a broadcast's date").arg(stationName(station), shownDateLine(base));
    });
}

// Starts an episode's download, under the name the record of episode files
// gives it, when its address passes the check. A refused address, or no
// free name, is told, and the episode loses its reservation; false then.
bool AppController::startEpisodeDownload(const QString& feedUrl, const QString& audioUrl, bool toTemporaryFile,
                                         bool play)
{
    const QString folder = m_context.prefs.downloadFolder();
    auto target = std::make_unique<EpisodeTarget>(*m_podcasts, feedUrl, audioUrl, folder);
    const int show = m_podcasts->shows().indexOf(feedUrl);
    if (show < 0)
        return false;
    const EpisodeList& list = m_podcasts->shows().episodes(show);
    const int row = list.indexOf(audioUrl);
    if (row < 0)
        return false;
    const auto url = checkedAddress(audioUrl, feedUrl, AddressUse::Download);
    const QString name = toTemporaryFile ? temporaryFile()
                                         : m_podcasts->files().chooseName(folder, audioUrl,
                                                                          m_podcasts->shows().subscription(show).title,
                                                                          list.episode(row).published);
    if (!url || name.isEmpty()) {
        if (target->marker() == Marker::Reserved)
            target->setMarker(Marker::None);
        message(!url ? refusedAddressText(audioUrl) : tr("保存するファイル名が決められません"));
        return false;
    }
    const QString destination = toTemporaryFile ? name : QDir(folder).filePath(name);
    startEntryDownload(std::move(target), *url, destination, -1, play);
    return true;
}

// Gives an episode the marker `to` when it carries `from`; false when it
// carries another one (or is not there).
bool AppController::switchEpisodeMarker(int show, int row, Marker from, Marker to)
{
    if (!m_podcasts || show < 0 || show >= m_podcasts->shows().count())
        return false;
    EpisodeList& list = m_podcasts->shows().episodes(show);
    if (row < 0 || row >= list.count() || list.marker(row) != from)
        return false;
    list.setMarker(row, to);
    return true;
}

void AppController::reserveEpisode(int show, int row)
{
    if (switchEpisodeMarker(show, row, Marker::None, Marker::Reserved))
        announce(m_context, tr("#マークを付けました"));
}

void AppController::unreserveEpisode(int show, int row)
{
    if (switchEpisodeMarker(show, row, Marker::Reserved, Marker::None))
        announce(m_context, tr("#マークを消しました"));
}

void AppController::downloadAutomatically(const QList<std::pair<QString, QString>>& episodes)
{
    if (!m_podcasts || m_context.state.ended || m_context.prefs.downloadMode() != DownloadMode::IndividualNames)
        return;
    bool reserved = false;
    for (const auto& [feedUrl, audioUrl] : episodes) {
        const int show = m_podcasts->shows().indexOf(feedUrl);
        if (show < 0)
            continue;
        EpisodeList& list = m_podcasts->shows().episodes(show);
        const int row = list.indexOf(audioUrl);
        if (row < 0 || list.marker(row) != Marker::None)
            continue;
        list.setMarker(row, Marker::Reserved);
        m_automatic.insert(audioUrl);
        reserved = true;
    }
    // Those that stayed reserved last time (the space ran short) go too.
    bool waiting = reserved;
    for (const QString& audioUrl : std::as_const(m_automatic))
        waiting = waiting || EpisodeBatch::isReserved(m_podcasts->shows(), audioUrl);
    if (waiting && workState() == WorkState::Idle && !m_exitRequested)
        startBatch();
}

// An episode reserved by itself is downloaded only while the download
// folder keeps the free space asked for, its declared length counted.
bool AppController::mayDownloadAutomatically(const QString& feedUrl, const QString& audioUrl)
{
    if (!m_automatic.contains(audioUrl) || !m_context.svc.disk)
        return true;
    const int show = m_podcasts->shows().indexOf(feedUrl);
    const EpisodeList* list = show >= 0 ? &m_podcasts->shows().episodes(show) : nullptr;
    const int row = list ? list->indexOf(audioUrl) : -1;
    const qint64 length = row >= 0 ? std::max<qint64>(0, list->episode(row).length) : 0;
    const qint64 limit = m_context.prefs.freeSpaceMegabytes();
    if (freeMegabytes(m_context) - (length + 1024 * 1024 - 1) / (1024 * 1024) >= limit)
        return true;
    if (!m_spaceLimitTold) {
        m_spaceLimitTold = true;
        announce(m_context, spaceLimitText(limit));
    }
    return false;
}

void AppController::startEpisodeBatch()
{
    m_spaceLimitTold = false;
    m_episodeBatch = std::make_unique<EpisodeBatch>(m_podcasts->shows(), [this](const QString& feed, const QString& audio) {
        if (m_exitRequested) {
            m_episodeBatch->cancel();
            return false;
        }
        if (!mayDownloadAutomatically(feed, audio))
            return false;  // stays reserved
        m_automatic.remove(audio);
        return startEpisodeDownload(feed, audio, false, false);
    });
    connect(m_episodeBatch.get(), &Job::finished, this, [this] {
        QMetaObject::invokeMethod(this, &AppController::batchEnded, Qt::QueuedConnection);
    });
    m_episodeBatch->start();
    Q_EMIT workStateChanged();
}

void AppController::downloadEnded()
{
    const QString box = m_download->conclude();
    const bool cancelled = m_download->job().outcome().cancelled();
    if (!box.isEmpty())
        message(box);  // the download still counts as running while it is open
    releaseLater(m_download);
    Q_EMIT workStateChanged();
    if (m_exitRequested) {
        m_batchAfterDownload = false;
        if (m_batch)
            m_batch->cancel();  // its end ends the program
        else if (m_episodeBatch)
            m_episodeBatch->cancel();
        else
            endIfRequested();
        return;
    }
    if (m_batch) {
        m_batch->entryDone();
        return;
    }
    if (m_episodeBatch) {
        m_episodeBatch->entryDone();
        return;
    }
    const bool batchFollows = m_batchAfterDownload && !cancelled;
    m_batchAfterDownload = false;
    if (batchFollows)
        startBatch();
}

void AppController::startBatch()
{
    m_batchAfterDownload = false;
    m_batch = std::make_unique<ReservedBatch>(m_lists, [this](int station, int index) {
        if (m_exitRequested) {
            m_batch->cancel();
            return false;
        }
        m_view.selectEntry(station, index);
        return startDownload(station, index, false, false);
    });
    connect(m_batch.get(), &Job::finished, this,
            [this] { QMetaObject::invokeMethod(this, &AppController::batchEnded, Qt::QueuedConnection); });
    m_batch->start();
    Q_EMIT workStateChanged();
}

// The date lists' part of the batch is followed by the reserved episodes'.
void AppController::batchEnded()
{
    if (m_batch && m_batch->isFinished()) {
        const bool goOn = !m_batch->outcome().cancelled() && !m_exitRequested && m_podcasts
            && EpisodeBatch::anyReserved(m_podcasts->shows());
        releaseLater(m_batch);
        if (goOn) {
            startEpisodeBatch();
            return;
        }
    } else if (m_episodeBatch && m_episodeBatch->isFinished()) {
        releaseLater(m_episodeBatch);
    } else {
        return;
    }
    Q_EMIT workStateChanged();
    endIfRequested();
}

void AppController::cancel()
{
    if (!isDownloadRunning())
        return;
    if (m_batch)
        m_batch->cancel();
    if (m_episodeBatch)
        m_episodeBatch->cancel();
    m_download->job().cancel();
}

// ---- reservations ----

void AppController::reserve(int station, int index)
{
    if (station != 0 && isStation(station) && reserveEntry(m_lists[station], index))
        announce(m_context, tr("#マークを付けました"));
}

void AppController::unreserve(int station, int index)
{
    if (station != 0 && isStation(station) && unreserveEntry(m_lists[station], index))
        announce(m_context, tr("#マークを消しました"));
}

void AppController::reserveFromButton(int lastListStation)
{
    const int s = lastListStation;
    if (s > 0 && isStation(s)) {
        const int index = m_view.selectedEntry(s);
        if (index >= 0 && tolvanir::reserveFromButton(m_lists[s], index))
            announce(m_context, tr("予約しました"));
    }
    m_view.focusDateList(s >= 0 ? s : 0);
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
        if (m_download)
            m_download->job().dropWhenReceived();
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
    if (m_batch)
        m_batch->cancel();
    if (m_episodeBatch)
        m_episodeBatch->cancel();
    if (isDownloadRunning())
        m_download->job().cancel();
    if (m_run)
        m_run->cancel();
}

// Ends the program when the user asked to exit and nothing runs any more.
void AppController::endIfRequested()
{
    if (!m_exitRequested || m_run || m_download || m_batch || m_episodeBatch || m_context.state.ended)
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
