#pragma once

#include "core/main_window_view.h"

#include <QMainWindow>

class QLabel;

namespace tolvanir {

struct AppContext;

// The working window `tolvanirJ`.
class MainWindow : public QMainWindow, public MainWindowView {
    Q_OBJECT
public:
    MainWindow(AppContext& context, QString programFolder, QWidget* parent = nullptr);

    // The window's load: reads the download folder and shows its free space.
    void load();

    void setFreeSpaceText(const QString& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_context;
    QString m_programFolder;
    QLabel* m_labelSV;
};

}  // namespace tolvanir
