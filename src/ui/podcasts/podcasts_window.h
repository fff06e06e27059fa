// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_view.h"

#include <QMainWindow>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;

namespace tolvanir {

struct AppContext;
class AppController;
class FocusTracker;
class PodcastWork;
class Podcasts;

// The podcast screen: the show list and the episode list of the selected
// show, a URL box, the status and the download's progress, with their
// menus. It shows the podcasts' models and turns keys into the intents of
// the controller (episodes) and of the podcast work (refresh,
// subscriptions). "戻る(&R)" or closing the window brings the main window
// back.
class PodcastsWindow : public QMainWindow, public DownloadView {
    Q_OBJECT
public:
    PodcastsWindow(AppContext& context, Podcasts& podcasts, AppController& controller, PodcastWork& work,
                   std::function<void()> back, QWidget* parent = nullptr);
    ~PodcastsWindow() override;

    // The screen opens: the lists as cached at once (the first show
    // selected when none is), the focus on the show list, and the refresh.
    void open();

    int selectedShow() const;
    int selectedEpisode() const;
    void selectShow(int row);
    void selectEpisode(int row);
    void focusShowList();
    void focusEpisodeList();
    // Called to show the player window (the menu "再生画面(&V)").
    void setPlayerScreenOpener(std::function<void()> open) { m_openPlayerScreen = std::move(open); }

    // DownloadView
    void setFreeSpaceText(const QString& text) override;
    void setUrlText(const QString& text) override;
    void setStatusText(const QString& text) override;
    void setProgress(qint64 received, qint64 total) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildLists();
    QWidget* buildBottomBand();
    void buildMenus();
    void showChosen(int row);
    bool showListKey(int key);
    bool episodeListKey(int key);
    void chooseSelectedEpisode();
    void reportFocus();
    void importOpml();
    void exportOpml();

    AppContext& m_context;
    Podcasts& m_podcasts;
    AppController& m_controller;
    PodcastWork& m_work;
    std::function<void()> m_back;
    std::function<void()> m_openPlayerScreen;
    FocusTracker* m_focusTracker;
    QListView* m_showList = nullptr;
    QListView* m_episodeList = nullptr;
    QLineEdit* m_urlBox = nullptr;
    QLabel* m_statusLabel = nullptr;
    QProgressBar* m_progress = nullptr;
};

}  // namespace tolvanir
