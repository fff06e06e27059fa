#include "ui/application.h"

#include "core/app_context.h"
#include "core/dialogs.h"
#include "core/program_info.h"
#include "core/single_instance.h"
#include "core/startup.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_window.h"

#include <QApplication>

namespace tolvanir {

Application::Application(AppContext& context, SingleInstance& instance, QString programFolder)
    : m_context(context), m_instance(instance), m_programFolder(std::move(programFolder))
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

    readStartupModes(m_context);
    m_main = std::make_unique<MainWindow>(m_context, m_programFolder);
    m_main->load();
    m_main->show();
    m_splash->hide();
    return true;
}

}  // namespace tolvanir
