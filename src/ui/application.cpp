// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "control/app_controller.h"
#include "control/episode_downloads.h"
#include "control/listening.h"
#include "control/podcast_work.h"
#include "core/app_context.h"
#include "core/certificate_locations.h"
#include "core/dialogs.h"
#include "core/program_info.h"
#include "core/single_instance.h"
#include "library/memory_playback_store.h"
#include "lists/date_list.h"
#include "player/mpris_service.h"
#include "player/player.h"
#include "podcasts/podcasts.h"
#include "ui/download_band.h"
#include "ui/files/files_screen.h"
#include "ui/files/files_window.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_window.h"
#include "ui/player/player_window.h"
#include "ui/podcasts/podcasts_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

namespace tolvanir {

// The date lists and podcasts exist from construction, so lists() and podcasts() work before
// start(); the windows and the player come only in start().
Application::Application(AppContext& context, SingleInstance& instance, QString programFolder)
    : m_context(context), m_instance(instance), m_programFolder(std::move(programFolder)),
      m_lists(std::make_unique<BroadcastLists>()), m_podcasts(std::make_unique<Podcasts>())
{
}

Application::~Application()
{
    // The position is kept before anything the player stands on goes.
    if (m_player)
        m_player->stop();
    m_mpris.reset();
    m_playerWindow.reset();
}

bool Application::start()
{
    // A second instance stops here before any window is made; the caller must end the program on
    // false.
    if (!m_instance.acquire()) {
        m_context.svc.dialogs->message(QCoreApplication::translate("tolvanir::Application", " 実行中"));
        return false;
    }
    m_splash = std::make_unique<SplashWindow>();
    m_splash->show();
    m_splash->setWindowTitle(programTitle());
    // Processing events lets the splash be painted before the work below keeps the event loop
    // busy.
    QCoreApplication::processEvents();

    m_context.prefs.readModes();
    m_main = std::make_unique<MainWindow>(m_context, *m_lists, m_programFolder);
    m_main->setFilesScreenOpener([this] { openFilesScreen(); });
    m_main->setPodcastsScreenOpener([this] { openPodcastsScreen(); });
    m_main->setPlayerScreenOpener([this] { openPlayerScreen(); });
    m_main->controller().listening().setPodcasts(m_podcasts.get());
    // The episode source is parented to the main window, which deletes it, so m_episodes is a
    // plain pointer.
    m_episodes = new EpisodeDownloads(m_context, *m_podcasts, m_main->controller().downloads(), m_main.get());
    m_main->controller().downloads().addSource(m_episodes);
    // startPlayer() reaches the main window's controller, so it must follow the main window's
    // creation.
    startPlayer();
    m_main->load();
    m_main->show();
    // The splash is hidden only after the main window is shown, so a window is on screen
    // throughout.
    m_splash->hide();
    startPodcasts();
    m_main->tellDownloadFolderProblem();
    return true;
}

// The podcasts are read ahead (a first start moves the earlier files into
// the library, its progress shown), refreshed every few hours, and the new
// episodes of the shows that download by themselves handed to the batch.
void Application::startPodcasts()
{
    m_podcastWork = std::make_unique<PodcastWork>(m_context, *m_podcasts);
    QObject::connect(m_podcastWork.get(), &PodcastWork::automaticDownloadsFound, m_episodes,
                     &EpisodeDownloads::downloadAutomatically);
    QObject::connect(m_podcasts.get(), &Podcasts::readingProgress, m_main.get(), [this](int done, int total) {
        // Progress is passed only while reading goes on: (3, 10) shows 3 of 10, while (10, 10)
        // passes (0, 0).
        m_main->setProgress(done < total ? done : 0, done < total ? total : 0);
    });
    // Once read, the library keeps the player's positions too.
    QObject::connect(m_podcasts.get(), &Podcasts::readFinished, m_main.get(), [this] {
        m_podcasts->fill(m_context.prefs.downloadFolder());
        // The store changes only when the library gives one; until then positions stay in
        // m_positions.
        if (m_player && m_podcasts->playbackStore())
            m_player->setStore(m_podcasts->playbackStore());
    });
    m_podcasts->readAhead(m_context.prefs.downloadFolder());
    m_podcastWork->startPeriodicRefresh();
}

// The player, its window and the desktop's media keys. The positions go to
// the store given here.
void Application::startPlayer()
{
    m_positions = std::make_unique<MemoryPlaybackStore>();
    EngineSettings engine;
    // The player engine gets the certificate file found from the environment and a 30-second
    // network timeout.
    engine.caFile = certificateLocationsFromEnvironment().file;
    engine.networkTimeoutSeconds = 30;
    m_player = std::make_unique<Player>(m_context, m_positions.get(), engine);
    m_main->controller().listening().setPlayer(m_player.get());
    m_playerWindow = std::make_unique<PlayerWindow>(m_context, *m_player, m_main->controller());
    // Every start of playback brings the player window up.
    QObject::connect(m_player.get(), &Player::started, m_playerWindow.get(), [this] { openPlayerScreen(); });
    m_mpris = std::make_unique<MprisService>(*m_player, QDBusConnection::sessionBus());
    m_mpris->setRaise([this] { openPlayerScreen(); });
    m_mpris->start();
}

QWidget* Application::shownWindow() const
{
    // The files screen comes first, then podcasts, then the player (as the window it came from);
    // the main window is the fallback.
    if (m_files && m_files->isVisible())
        return m_files.get();
    if (m_podcastsWindow && m_podcastsWindow->isVisible())
        return m_podcastsWindow.get();
    if (m_playerWindow && m_playerWindow->isVisible())
        return m_playerWindow->origin();
    return m_main.get();
}

void Application::openPlayerScreen()
{
    // Nothing opens before the player window exists or once the program has ended; an already
    // visible one is only activated.
    if (!m_playerWindow || m_context.state.ended)
        return;
    if (m_playerWindow->isVisible()) {
        m_playerWindow->activateWindow();
        return;
    }
    m_playerWindow->showFrom(shownWindow());
}

void Application::openFilesScreen()
{
    // The screen is made when first opened and again after each close, which destroys it.
    if (!m_files) {
        m_files = std::make_unique<FilesWindow>(m_context, *m_lists, *m_main, m_programFolder,
                                                [this] { closeFilesScreen(); });
        m_files->screen().setPodcasts(m_podcasts.get());
        m_files->screen().setPlayback([this](const QString& path) { m_main->controller().listening().playSavedFile(path); });
        m_files->load();
    }
    m_files->show();
    m_files->activateWindow();
    m_files->focusFileList();
    // The main window is hidden only after the files screen is shown and focused.
    m_main->hide();
}

void Application::closeFilesScreen()
{
    m_main->show();
    m_main->activateWindow();
    // The main window is shown and activated first, so the focus it records is the one it returns
    // to.
    m_main->recordReturningFocus();
    // The screen is closed, not kept: it is made again when next opened.
    QTimer::singleShot(0, m_main.get(), [this] { m_files.reset(); });
}

void Application::openPodcastsScreen()
{
    // Made once and kept for the whole run; later opens reuse it.
    if (!m_podcastsWindow) {
        m_podcastsWindow = std::make_unique<PodcastsWindow>(m_context, *m_podcasts, m_main->controller(),
                                                            *m_episodes, *m_podcastWork, [this] { closePodcastsScreen(); });
        m_podcastsWindow->setPlayerScreenOpener([this] { openPlayerScreen(); });
    }
    // While the podcast screen is open, the controller also reports to its download band; closing
    // clears this.
    m_main->controller().setSecondView(&m_podcastsWindow->downloadBand());
    m_podcastsWindow->show();
    m_podcastsWindow->activateWindow();
    m_podcastsWindow->open();
    m_main->hide();
}

void Application::closePodcastsScreen()
{
    // The second view is cleared first, as the podcast window is kept and its band goes on
    // existing.
    m_main->controller().setSecondView(nullptr);
    m_main->show();
    m_main->activateWindow();
    m_main->recordReturningFocus();
}

}  // namespace tolvanir
