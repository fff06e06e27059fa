// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/main_window_view.h"
#include "ui/translated_texts.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tolvanir {

struct AppContext;
class AppController;
class BroadcastDownloads;
class BroadcastLists;
class DownloadBand;
class DateListView;
class FocusTracker;

// The working window `tolvanirJ`: fourteen station buttons with their date
// lists, the build and reserve buttons, the download-mode option buttons,
// the download folder with its free space, the URL box, the status label and
// the menus. It shows the date lists and what its controller reports, and
// turns the user's keys and clicks into the controller's intents.
class MainWindow : public QMainWindow, public MainWindowView {
    Q_OBJECT
public:
    MainWindow(AppContext& context, BroadcastLists& lists, QString programFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's load: folder and free space, dated latest-broadcast items,
    // the download mode's option button.
    void load();

    // Tells the user, in a box, when the stored download folder is not there
    // (gone, or on a disk that is not connected); the setting stays.
    void tellDownloadFolderProblem();

    // Called to switch to the saved-file screen (the MP3 menu).
    void setFilesScreenOpener(std::function<void()> open) { m_openFilesScreen = std::move(open); }
    // Called to show the player window (the menu "再生画面(&V)").
    void setPlayerScreenOpener(std::function<void()> open) { m_openPlayerScreen = std::move(open); }
    // Called to switch to the podcast screen (the podcast menu).
    void setPodcastsScreenOpener(std::function<void()> open) { m_openPodcastsScreen = std::move(open); }

    int lastListStation() const { return m_lastListStation; }
    AppController& controller() { return *m_controller; }
    BroadcastDownloads& broadcasts() { return *m_broadcasts; }

    // Back from the saved-file screen, whose tags name none of this window's
    // controls: records the tag of the control that has the focus again (an
    // untagged one keeps the tag this window recorded last).
    void recordReturningFocus();

    // MainWindowView
    void setFreeSpaceText(const QString& text) override;
    void setUrlText(const QString& text) override;
    void setStatusText(const LiveText& text) override;
    void setProgress(qint64 received, qint64 total) override;
    int selectedEntry(int station) const override;
    void selectEntry(int station, int index) override;
    void focusDateList(int station) override;
    void setBuildButtonEnabled(bool enabled) override;
    void enableDateList(int station) override;
    void showListsBuilt() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's texts, set again in the language chosen.
    TranslatedTexts m_texts{staticMetaObject.className()};

    QWidget* buildTopBand();
    QWidget* buildStationArea();
    QWidget* buildBottomBand();
    void buildMenus();
    void addPlayerSettings(QMenu* settings);
    void buildTabOrder();
    void trackFocus(QWidget* widget, std::function<QString()> tag, std::function<void()> onFocus = {});

    void buildStationChoiceMenu(QMenu* settings);
    void buildLanguageMenu(QMenu* settings);
    // A station's button, date list and focus-menu item as its choice and
    // the list building run have them: a station left out keeps them, disabled.
    void showStationState(int station);
    // F1 on a station's item of the open focus menu; true when it was one.
    bool reportFocusMenuItem();

    void dateListFocused(int station);
    // A key of a date list that means something there; true when it did.
    bool dateListKeyPressed(int station, int key, Qt::KeyboardModifiers modifiers);
    void chooseSelectedEntry(int station);
    void buildButtonFocused();
    void reportFocus();
    void latestBroadcastChosen(int index);
    void showLatestCaptions();

    AppContext& m_context;
    BroadcastLists& m_lists;
    QString m_programFolder;
    std::function<void()> m_openFilesScreen;
    std::function<void()> m_openPodcastsScreen;
    std::function<void()> m_openPlayerScreen;
    int m_lastListStation = -1;
    QDateTime m_loadedAt;  // when the window was loaded: its dated items' day
    FocusTracker* m_focusTracker;
    QHash<const QWidget*, std::function<QString()>> m_focusTags;  // the tagged controls
    QString m_ownFocusName;  // the tag this window recorded last
    AppController* m_controller;
    BroadcastDownloads* m_broadcasts;

    QPushButton* m_buildButton = nullptr;    // CommandL
    QPushButton* m_reserveButton = nullptr;  // CommandDL(0)
    QPushButton* m_exitButton = nullptr;     // Commandx
    QGroupBox* m_modeFrame = nullptr;        // Frame1
    std::array<QRadioButton*, 3> m_modeOptions{};
    QLabel* m_freeSpaceLabel = nullptr;      // LabelSV
    std::array<QPushButton*, 14> m_stationButtons{};
    std::array<DateListView*, 14> m_dateLists{};
    DownloadBand* m_band = nullptr;          // the URL box Text1, LabelJokyo, the progress

    std::array<QAction*, 10> m_latest{};     // saishin
    std::array<QAction*, 14> m_stationItems{};  // stacioMB
    std::array<QAction*, 14> m_stationChoiceItems{};  // kyokuMP
    std::array<bool, 14> m_listOpened{};     // the run has opened the station's list
    QMenu* m_focusMenu = nullptr;            // listMB
    QAction* m_buildItem = nullptr;          // hizukeMP
    QAction* m_cancelItem = nullptr;         // chushiMB
    bool m_focusMovedByReport = false;     // F1 is moving the focus back to what it reported
    bool m_buildHadFocus = false;          // the build button had the focus when its run started
    QWidget* m_focusAfterDisable = nullptr;  // where the focus went then
};

}  // namespace tolvanir
