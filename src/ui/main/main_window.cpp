#include "ui/main/main_window.h"

#include "core/app_context.h"
#include "core/free_space.h"
#include "core/program_info.h"
#include "core/startup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tolvanir {

MainWindow::MainWindow(AppContext& context, QString programFolder, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_programFolder(std::move(programFolder))
{
    setObjectName(QStringLiteral("tolvanirJ"));
    setWindowTitle(QStringLiteral("Tolvanir "));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    m_labelSV = new QLabel(QStringLiteral("Label1"), central);
    m_labelSV->setObjectName(QStringLiteral("LabelSV"));
    layout->addWidget(m_labelSV);
    layout->addStretch();
    setCentralWidget(central);
    resize(861, 525);
}

void MainWindow::load()
{
    setWindowTitle(programTitle());
    readDownloadFolder(m_context, m_programFolder);
    showFreeSpace(m_context, *this);
}

void MainWindow::setFreeSpaceText(const QString& text)
{
    m_labelSV->setText(text);
    m_labelSV->setAccessibleName(text);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_context.endProgram();
    event->accept();
}

}  // namespace tolvanir
