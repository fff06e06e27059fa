// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/files/files_screen_view.h"
#include "ui/translated_texts.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QListView;
class QRadioButton;

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class FilesScreen;
class FocusTracker;
class MainWindowView;

// The saved-file screen `tolvanir0`: the focus and sort options, the drive
// list, the folder list, the folder label and the file list, with their
// menus. It shows the screen's models and hands the user's actions to its
// operations. "戻る(&R)" or closing the window brings the main window back.
class FilesWindow : public QMainWindow, public FilesScreenView {
    Q_OBJECT
public:
    FilesWindow(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, QString programFolder,
                std::function<void()> back, QWidget* parent = nullptr);
    ~FilesWindow() override;

    // The screen's load: opens it on the download folder.
    void load();
    // Moves the focus to the file list.
    void focusFileList();

    FilesScreen& screen() { return *m_screen; }

    // FilesScreenView
    int selectedFile() const override;
    void selectFile(int row) override;
    int folderHighlight() const override;
    void setFolderHighlight(int row) override;
    int selectedDrive() const override;
    void setSelectedDrive(int index) override;
    QString folderLabel() const override;
    void setFolderLabel(const QString& text) override;
    void setDeleteEnabled(bool enabled) override;
    bool isNewestFirstOn() const override;
    void setSortOption(int option) override;
    void showFocusPlace(FilesPlace place) override;
    void moveFocus(FilesPlace place) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildOptionBand();
    QRadioButton* makeOption(const char* caption, QWidget* parent);
    QWidget* buildLists();
    void buildMenus();
    void buildTabOrder();

    AppContext& m_context;
    TranslatedTexts m_texts{staticMetaObject.className()};
    std::function<void()> m_back;
    std::unique_ptr<FilesScreen> m_screen;
    FocusTracker* m_focusTracker;

    std::array<QRadioButton*, 4> m_focusOptions{};  // OptionF
    std::array<QRadioButton*, 2> m_sortOptions{};   // OptionS
    QListView* m_driveList = nullptr;               // Drive1
    bool m_settingDrive = false;                    // the program, not the user, selects a drive
    QListView* m_folderList = nullptr;              // Dir1
    QLabel* m_folderLabel = nullptr;                // LabelF
    QListView* m_fileList = nullptr;                // list1
    QAction* m_deleteItem = nullptr;                // delMB
    bool m_focusMoveWaits = false;                  // an option button is handling a key
    std::optional<FilesPlace> m_waitingFocusMove;   // the move it asked for meanwhile
};

}  // namespace tolvanir
