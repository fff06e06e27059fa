// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/live_text.h"
#include "ui/files/drive_list.h"
#include "ui/files/files_screen_view.h"
#include "ui/files/folder_list.h"
#include "ui/files/mp3_file_list.h"

#include <QCoreApplication>

#include <functional>

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class Podcasts;
class MainWindowView;

// The operations of the saved-file screen: its opening, the file, folder and
// drive lists with their keys and announcements, the F1 report, and the file
// operations (play, delete, change the download folder, make a folder),
// which bring the main window's marks and free space up to date. Holds the
// three lists' models; the window shows them and forwards the user's actions.
class FilesScreen {
    Q_DECLARE_TR_FUNCTIONS(tolvanir::FilesScreen)
public:
    FilesScreen(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, FilesScreenView& view,
                QString programFolder);

    Mp3FileList& files() { return m_files; }
    FolderList& folders() { return m_folders; }
    DriveList& drives() { return m_drives; }
    const QString& currentFolder() const { return m_currentFolder; }

    // Opens the screen on the download folder: the folder list open at its
    // parent with the download folder highlighted, its files newest first.
    // A download folder that no longer exists is replaced by the default;
    // one on a disk that is not mounted is kept, with an empty list. The
    // user is told either way.
    void open();
    // The podcasts whose episodes' "*" follow the deletions and the
    // download folder's changes made here.
    void setPodcasts(Podcasts* podcasts) { m_podcasts = podcasts; }
    // Plays a file as the setting "再生方法" says; without it the system
    // opens the file.
    void setPlayback(std::function<void(const QString& path)> play) { m_play = std::move(play); }

    // Rebuilds the file list from the current folder.
    void mklist();

    // Focus entering a control.
    void fileListFocused();
    void folderListFocused();
    void driveListFocused();
    void sortOptionFocused(int option);
    void focusOptionFocused(int option);

    // Keys going down in a list, before the list's own handling; true when
    // the key was handled here and the list must not handle it too.
    bool fileListKey(int key);
    bool folderListKey(int key);
    bool driveListKey(int key);

    // The user pressed a folder entry with the mouse, or opened it (double
    // click); the user chose another drive.
    void folderPressed(int row);
    void folderOpened(int row);
    void driveChosen();

    void focusOptionClicked(int place);
    void sortOptionClicked(int option);
    void sortChosen(int option);

    // F1: where the focus is and what is selected there, in a message box.
    void reportFocus();
    // The language changed: the focus tag an option recorded as a ready-made
    // description, which F1 reports as it stands, is made again in it.
    void languageChanged();

    // The file operations.
    void playSelected();
    void deleteSelected();
    void changeDownloadFolder();
    void makeFolder();

    // The guide, from topic `first` on.
    void showGuide(int first);

private:
    void setCurrentFolder(const QString& folder);
    bool openFolder(const QString& folder);
    void openDrive(int index);
    int highlightedEntry() const;
    void replaceMissingDownloadFolder();
    void keepUnavailableDownloadFolder();
    std::function<bool(const QString&)> savedEpisodeCheck();
    void describeFocus(LiveText description);

    AppContext& m_context;
    BroadcastLists& m_lists;
    Podcasts* m_podcasts = nullptr;
    std::function<void(const QString& path)> m_play;
    MainWindowView& m_mainWindow;
    FilesScreenView& m_view;
    QString m_programFolder;
    QString m_currentFolder;
    Mp3FileList m_files;
    FolderList m_folders;
    DriveList m_drives;
    LiveText m_focusDescription;  // the ready-made focus tag last recorded here
    QString m_focusDescriptionTag;  // as it was recorded, in the language on then
};

}  // namespace tolvanir
