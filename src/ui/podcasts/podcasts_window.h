// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/translated_texts.h"

#include <QMainWindow>

#include <functional>
#include <utility>

class QAction;
class QListView;
class QStackedWidget;

namespace tolvanir {

struct AppContext;
class AppController;
class DownloadBand;
class EpisodeDownloads;
class FocusTracker;
class NotesWindow;
class PodcastWork;
class Podcasts;
class SearchResults;

// The podcast screen: the show list and the episode list of the selected
// show (or, after a search, the list of the episodes found), a URL box, the
// status and the download's progress, with their menus. It shows the
// podcasts' models and turns keys into the intents of the episodes'
// downloads and of the podcast work (refresh, subscriptions, marks,
// settings). "I" opens the selected episode's notes. "戻る(&R)" or closing
// the window brings the main window back.
class PodcastsWindow : public QMainWindow {
    Q_OBJECT
public:
    PodcastsWindow(AppContext& context, Podcasts& podcasts, AppController& controller, EpisodeDownloads& episodes,
                   PodcastWork& work, std::function<void()> back, QWidget* parent = nullptr);
    ~PodcastsWindow() override;

    // The screen opens: the lists as the library keeps them at once (the
    // first show selected when none is), the focus on the show list, and
    // the refresh. While the library is still read, the progress is shown
    // and the lists come as soon as it is read.
    void open();

    int selectedShow() const;
    int selectedEpisode() const;
    int selectedResult() const;
    void selectShow(int row);
    void selectEpisode(int row);
    void focusShowList();
    void focusEpisodeList();
    // Ctrl+F: asks for words and lists the episodes that hold them.
    void search();
    // Whether the search results are on the screen instead of the lists.
    bool isShowingResults() const;
    // "I": the notes of the episode selected in the list that has (or last
    // had) the focus.
    void showNotes();
    NotesWindow* notesWindow() const { return m_notes; }
    // Called to show the player window (the menu "再生画面(&V)").
    void setPlayerScreenOpener(std::function<void()> open) { m_openPlayerScreen = std::move(open); }

    // Where the downloads are shown while the screen is open.
    DownloadBand& downloadBand() { return *m_band; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildLists();
    QWidget* buildEpisodeLists();
    QWidget* buildResultList();
    QWidget* buildBottomBand();
    void buildMenus();
    void buildShowMenu();
    void buildEpisodeMenu();
    void buildSettingsMenu();
    void opened();
    void showChosen(int row);
    bool showListKey(int key);
    bool episodeListKey(int key);
    bool episodeKey(int key);
    void escape();
    void leaveResults();
    // The episode the commands act on: in the search results while they
    // are shown, else in the episode list; (-1, -1) when none.
    std::pair<int, int> currentEpisode() const;
    void chooseSelectedEpisode();
    void reportFocus();
    void importOpml();
    void exportOpml();
    void askRefreshHours();
    void askFreeSpace();
    void showReadingProgress(int done, int total);

    AppContext& m_context;
    TranslatedTexts m_texts{staticMetaObject.className()};
    Podcasts& m_podcasts;
    AppController& m_controller;
    EpisodeDownloads& m_episodes;
    PodcastWork& m_work;
    std::function<void()> m_back;
    std::function<void()> m_openPlayerScreen;
    FocusTracker* m_focusTracker;
    SearchResults* m_results;
    NotesWindow* m_notes = nullptr;
    QStackedWidget* m_pages = nullptr;
    QListView* m_showList = nullptr;
    QListView* m_episodeList = nullptr;
    QListView* m_resultList = nullptr;
    DownloadBand* m_band = nullptr;
    QAction* m_autoDownload = nullptr;
    QAction* m_newsFirst = nullptr;
    QWidget* m_beforeResults = nullptr;  // the list that had the focus before the search
};

}  // namespace tolvanir
