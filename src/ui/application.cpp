// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "control/app_controller.h"
#include "control/podcast_work.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "core/program_info.h"
#include "core/single_instance.h"
#include "lists/date_list.h"
#include "podcasts/podcasts.h"
#include "ui/files/files_screen.h"
#include "ui/files/files_window.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_window.h"
#include "ui/podcasts/podcasts_window.h"

#include <QApplication>
#include <QTimer>

namespace tolvanir {

Application::Application(AppContext& context, SingleInstance& instance, QString programFolder)
    : m_context(context), m_instance(instance), m_programFolder(std::move(programFolder)),
      m_lists(std::make_unique<BroadcastLists>()), m_podcasts(std::make_unique<Podcasts>())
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
    m_main->setPodcastsScreenOpener([this] { openPodcastsScreen(); });
    m_main->controller().setPodcasts(m_podcasts.get());
    m_main->load();
    m_main->show();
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
    QObject::connect(m_podcastWork.get(), &PodcastWork::automaticDownloadsFound, &m_main->controller(),
                     &AppController::downloadAutomatically);
    QObject::connect(m_podcasts.get(), &Podcasts::readingProgress, m_main.get(), [this](int done, int total) {
        m_main->setProgress(done < total ? done : 0, done < total ? total : 0);
    });
    m_podcasts->readAhead(m_context.prefs.downloadFolder());
    m_podcastWork->startPeriodicRefresh();
}

void Application::openFilesScreen()
{
    if (!m_files) {
        m_files = std::make_unique<FilesWindow>(m_context, *m_lists, *m_main, m_programFolder,
                                                [this] { closeFilesScreen(); });
        m_files->screen().setPodcasts(m_podcasts.get());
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

void Application::openPodcastsScreen()
{
    if (!m_podcastsWindow) {
        m_podcastsWindow = std::make_unique<PodcastsWindow>(m_context, *m_podcasts, m_main->controller(),
                                                            *m_podcastWork, [this] { closePodcastsScreen(); });
    }
    m_main->controller().setSecondView(m_podcastsWindow.get());
    m_podcastsWindow->show();
    m_podcastsWindow->activateWindow();
    m_podcastsWindow->open();
    m_main->hide();
}

void Application::closePodcastsScreen()
{
    m_main->controller().setSecondView(nullptr);
    m_main->show();
    m_main->activateWindow();
    m_main->recordReturningFocus();
}

}  // namespace tolvanir
