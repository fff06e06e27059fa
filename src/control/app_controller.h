// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_queue.h"
#include "control/download_view.h"
#include "control/listening.h"
#include "lists/station_choice.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class ListBuildingJob;
class MainWindowView;
class Notices;
class Player;

// What the program is busy with.
enum class WorkState {
    Idle,
    BuildingLists,  // the list building run
    Downloading,    // a chosen line's download
    Saving,         // a downloaded file is being put in place
    Batch,          // the batch of reserved lines
    Ended,          // the program has ended
};

// Owns the program's work: the list building run, the one queue of
// downloads (every source joins it: see download_queue.h) and the exit
// procedure. The windows turn the user's keys into its intents and show
// what it reports through the main window's view; nothing here waits,
// every piece of work is a job.
class AppController : public QObject {
    Q_OBJECT
public:
    AppController(AppContext& context, BroadcastLists& lists, MainWindowView& view, QObject* parent = nullptr);
    ~AppController() override;

    WorkState workState() const;
    // The user asked to exit while work ran: the work ends the program.
    bool isExitRequested() const { return m_exitRequested; }

    // The build button: every chosen station's list, each as soon as its
    // pages are in.
    void buildLists();
    // The stations the list building run reads (kept in the settings file).
    const StationChoice& stationChoice() const { return m_stations; }
    // Reads or leaves out a station from the next run on, keeps the choice
    // and says so.
    void setStationRead(int station, bool read);

    // The downloads of every source, and where what is chosen is played.
    DownloadQueue& downloads() { return m_queue; }
    Listening& listening() { return m_listening; }
    // A download's transfer runs, so that there is something to cancel.
    bool isDownloadRunning() const { return m_queue.isDownloadRunning(); }
    // Stops the download that runs, and the batch it belongs to.
    void cancel() { m_queue.cancel(); }
    // A second window that shows the downloads while it is open (null: none).
    void setSecondView(DownloadView* view) { m_views.setSecond(view); }
    // Shows an address (or a saved file) in the URL box and hands it to the
    // system to open.
    void openAddress(const QString& address);

    // The exit procedure: refused while a file is being written ("保存中"),
    // deferred while work runs (that work ends the program when it is
    // over), otherwise "終了します" and the program ends. Asked again while
    // it is deferred, it offers to stop the work and end at once.
    void requestExit();

Q_SIGNALS:
    // The work state changed (so did whether a download can be cancelled).
    void workStateChanged();
    // A station was chosen to be read, or left out.
    void stationChoiceChanged(int station);

private:
    void stationListed(int station);
    void runEnded();
    void tellUnreachedStations(const QList<int>& stations);
    void askToAbandonWork();
    void endIfRequested();
    void endProgram();
    void message(const QString& text);

    AppContext& m_context;
    BroadcastLists& m_lists;
    MainWindowView& m_view;
    DownloadViews m_views;
    Listening m_listening;
    DownloadQueue m_queue;
    Notices* m_notices;
    StationChoice m_stations;
    std::unique_ptr<ListBuildingJob> m_run;
    bool m_exitRequested = false;
};

}  // namespace tolvanir
