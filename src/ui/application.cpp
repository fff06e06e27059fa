// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "core/app_context.h"
#include "core/dialogs.h"
#include "core/program_info.h"
#include "core/single_instance.h"
#include "lists/date_list.h"
#include "ui/files/files_window.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_window.h"

#include <QApplication>
#include <QTimer>

namespace tolvanir {

Application::Application(AppContext& context, SingleInstance& instance, QString programFolder)
    : m_context(context), m_instance(instance), m_programFolder(std::move(programFolder)),
      m_lists(std::make_unique<BroadcastLists>())
{
}

Application::~Application() = default;

bool Application::start()
{
    if (!m_instance.acquire()) {
        m_context.svc.dialogs->message(QStringLiteral(" 実行中"));
        return false;
    }
    m_splash = std::make_unique<SplashWindow>();
    m_splash->show();
    m_splash->setWindowTitle(programTitle());
    QCoreApplication::processEvents();

    m_context.prefs.readModes();
    m_main = std::make_unique<MainWindow>(m_context, *m_lists, m_programFolder);
    m_main->setFilesScreenOpener([this] { openFilesScreen(); });
    m_main->load();
    m_main->show();
    m_splash->hide();
    m_main->tellDownloadFolderProblem();
    return true;
}

void Application::openFilesScreen()
{
    if (!m_files) {
        m_files = std::make_unique<FilesWindow>(m_context, *m_lists, *m_main, m_programFolder,
                                                [this] { closeFilesScreen(); });
        m_files->load();
    }
    m_files->show();
    m_files->activateWindow();
    m_files->focusFileList();
    m_main->hide();
}

void Application::closeFilesScreen()
{
    m_main->show();
    m_main->activateWindow();
    m_main->recordReturningFocus();
    // The screen is closed, not kept: it is made again when next opened.
    QTimer::singleShot(0, m_main.get(), [this] { m_files.reset(); });
}

}  // namespace tolvanir
