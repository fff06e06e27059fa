// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_view.h"
#include "control/listening.h"
#include "lists/station_choice.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <utility>

namespace tolvanir {

struct AppContext;
class BroadcastLists;
enum class Marker;
class DownloadTarget;
class EntryDownload;
class EpisodeBatch;
class ListBuildingJob;
class MainWindowView;
class Notices;
class Player;
class Podcasts;
class ReservedBatch;

// What the program is busy with.
enum class WorkState {
    Idle,
    BuildingLists,  // the list building run
    Downloading,    // a chosen entry's download
    Saving,         // a downloaded file is being put in place
    Batch,          // the batch of reserved entries
    Ended,          // the program has ended
};

// Owns the program's work: the list building run, the downloads (of
// broadcasts and of podcast episodes alike) and the batch of reserved
// entries, and the exit procedure. The windows turn the
// user's keys into its intents and show what it reports through the main
// window's view; nothing here waits, every piece of work is a job.
class AppController : public QObject {
    Q_OBJECT
public:
    AppController(AppContext& context, BroadcastLists& lists, MainWindowView& view, QObject* parent = nullptr);
    ~AppController() override;

    WorkState workState() const;
    // The user asked to exit while work ran: the work ends the program.
    bool isExitRequested() const { return m_exitRequested; }
    // A download's transfer runs, so that there is something to cancel.
    bool isDownloadRunning() const;

    // The build button: every chosen station's list, each as soon as its
    // pages are in.
    void buildLists();
    // The stations the list building run reads (kept in the settings file).
    const StationChoice& stationChoice() const { return m_stations; }
    // Reads or leaves out a station from the next run on, keeps the choice
    // and says so.
    void setStationRead(int station, bool read);
    // Enter or a double click on an entry: opens it, or downloads it first.
    void chooseEntry(int station, int index);
    // S and Space in a date list.
    void reserve(int station, int index);
    void unreserve(int station, int index);
    // The reserve button: the selected entry of the date list that last had
    // the focus (-1: none had it), then the focus goes back to that list.
    void reserveFromButton(int lastListStation);
    // Stops the download that runs, and the batch it belongs to.
    void cancel();
    // The exit procedure: refused while a file is being written ("保存中"),
    // deferred while work runs (that work ends the program when it is
    // over), otherwise "終了します" and the program ends. Asked again while
    // it is deferred, it offers to stop the work and end at once.
    void requestExit();
    // Shows an address (or a saved file) in the URL box and hands it to the
    // system to open.
    void openAddress(const QString& address);

    // The built-in player, which plays what is chosen unless the setting
    // "再生方法" says the system's player; null: always the system's.
    void setPlayer(Player* player);
    // Plays a file of the saved-file screen, as the setting says.
    void playFile(const QString& path);

    // The podcasts whose episodes are downloaded, reserved and batched too.
    void setPodcasts(Podcasts* podcasts);
    // A second window that shows the downloads while it is open (null: none).
    void setSecondView(DownloadView* view) { m_views.setSecond(view); }
    // Enter or a double click on an episode of a show: as for a date list's
    // entry, by its marker and the download mode.
    void chooseEpisode(int show, int row);
    // S and Space in an episode list.
    void reserveEpisode(int show, int row);
    void unreserveEpisode(int show, int row);
    // New episodes of the shows that download theirs by themselves (feed
    // address, audio address): in download mode 2 they are reserved and the
    // batch of reserved downloads starts when nothing runs. Each of them is
    // downloaded only while the download folder keeps the free space the
    // settings ask for; when it would not, the automatic downloads stop
    // for that batch, which is told once, and they stay reserved until the
    // next call (after the next refresh) finds room for them.
    void downloadAutomatically(const QList<std::pair<QString, QString>>& episodes);

Q_SIGNALS:
    // The work state changed (so did whether a download can be cancelled).
    void workStateChanged();
    // A station was chosen to be read, or left out.
    void stationChoiceChanged(int station);

private:
    void stationListed(int station);
    void runEnded();
    void tellUnreachedStations(const QList<int>& stations);
    bool startDownload(int station, int index, bool toTemporaryFile, bool play);
    bool startEpisodeDownload(const QString& feedUrl, const QString& audioUrl, bool toTemporaryFile, bool play);
    void startEntryDownload(std::unique_ptr<DownloadTarget> target, const QString& url, const QString& destination,
                            int station, bool play);
    void startEpisodeBatch();
    LiveText entryTitle(int station, int index) const;
    bool switchEpisodeMarker(int show, int row, Marker from, Marker to);
    bool mayDownloadAutomatically(const QString& feedUrl, const QString& audioUrl);
    void downloadEnded();
    void startBatch();
    void batchEnded();
    void askToAbandonWork();
    void endIfRequested();
    void endProgram();
    void message(const QString& text);

    AppContext& m_context;
    BroadcastLists& m_lists;
    MainWindowView& m_view;
    DownloadViews m_views;
    Listening* m_listening;
    Podcasts* m_podcasts = nullptr;
    Notices* m_notices;
    StationChoice m_stations;
    std::unique_ptr<ListBuildingJob> m_run;
    std::unique_ptr<EntryDownload> m_download;
    std::unique_ptr<ReservedBatch> m_batch;
    std::unique_ptr<EpisodeBatch> m_episodeBatch;
    bool m_batchAfterDownload = false;  // the download that runs was chosen: the batch follows it
    bool m_exitRequested = false;
    QSet<QString> m_automatic;         // audio addresses reserved by themselves
    bool m_spaceLimitTold = false;     // in the batch that runs
};

}  // namespace tolvanir
