// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class EpisodeDownloads;
class FilesWindow;
class MainWindow;
class MemoryPlaybackStore;
class MprisService;
class PlaybackStore;
class Player;
class PlayerWindow;
class PodcastWork;
class Podcasts;
class PodcastsWindow;
class SingleInstance;
class SplashWindow;

// The program's start-up: refuses a second instance, reads the modes, shows
// the splash window, then the main window, and hides the splash. Owns the
// windows and the date lists for the whole run.
class Application {
public:
    Application(AppContext& context, SingleInstance& instance, QString programFolder);
    ~Application();

    // False when another instance runs (after the " 実行中" message); the
    // program must then end.
    bool start();

    SplashWindow* splash() const { return m_splash.get(); }
    MainWindow* mainWindow() const { return m_main.get(); }
    FilesWindow* filesWindow() const { return m_files.get(); }
    PodcastsWindow* podcastsWindow() const { return m_podcastsWindow.get(); }
    PlayerWindow* playerWindow() const { return m_playerWindow.get(); }
    Player& player() { return *m_player; }
    BroadcastLists& lists() { return *m_lists; }
    Podcasts& podcasts() { return *m_podcasts; }

    // The MP3 menu: shows the saved-file screen and hides the main window.
    void openFilesScreen();
    // The podcast menu: shows the podcast screen and hides the main window.
    void openPodcastsScreen();

    // The player window, over the window shown now (the menu "再生画面(&V)",
    // and every start of playback).
    void openPlayerScreen();

private:
    void startPodcasts();
    void startPlayer();
    QWidget* shownWindow() const;
    void closeFilesScreen();
    void closePodcastsScreen();

    AppContext& m_context;
    SingleInstance& m_instance;
    QString m_programFolder;
    std::unique_ptr<BroadcastLists> m_lists;
    std::unique_ptr<Podcasts> m_podcasts;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
    EpisodeDownloads* m_episodes = nullptr;  // the main window's controller's source of episodes
    std::unique_ptr<FilesWindow> m_files;
    // The podcast screen is kept for the whole run, as the podcasts are: its
    // lists are read from the library once and only added to afterwards.
    std::unique_ptr<PodcastWork> m_podcastWork;
    std::unique_ptr<PodcastsWindow> m_podcastsWindow;
    // The positions: kept in memory until the library's database is here.
    std::unique_ptr<MemoryPlaybackStore> m_positions;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<PlayerWindow> m_playerWindow;
    std::unique_ptr<MprisService> m_mpris;
};

}  // namespace tolvanir
