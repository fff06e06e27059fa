// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace tolvanir {

struct AppContext;
class BroadcastLists;
class FilesWindow;
class MainWindow;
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
    BroadcastLists& lists() { return *m_lists; }

    // The MP3 menu: shows the saved-file screen and hides the main window.
    void openFilesScreen();

private:
    void closeFilesScreen();

    AppContext& m_context;
    SingleInstance& m_instance;
    QString m_programFolder;
    std::unique_ptr<BroadcastLists> m_lists;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<FilesWindow> m_files;
};

}  // namespace tolvanir
