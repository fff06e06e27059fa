#include "ui/files/files_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace tolvanir {

FilesWindow::FilesWindow(std::function<void()> back, QWidget* parent)
    : QMainWindow(parent), m_back(std::move(back))
{
    setObjectName(QStringLiteral("tolvanir0"));
    setWindowTitle(QStringLiteral("tolvanir　MP3ファイル画面"));
    QAction* modoru = menuBar()->addAction(QStringLiteral("戻る(&R)"));
    modoru->setObjectName(QStringLiteral("modoru"));
    connect(modoru, &QAction::triggered, this, [this] { close(); });
    auto* label = new QLabel(QStringLiteral("folder"), this);
    label->setObjectName(QStringLiteral("LabelF"));
    setCentralWidget(label);
    resize(608, 429);
}

void FilesWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_back)
        m_back();
}

}  // namespace tolvanir
