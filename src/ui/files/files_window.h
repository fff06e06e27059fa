#pragma once

#include <QMainWindow>

#include <functional>

namespace tolvanir {

// The saved-file screen `tolvanir0`. "戻る(&R)" or closing the window brings
// the main window back.
class FilesWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FilesWindow(std::function<void()> back, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_back;
};

}  // namespace tolvanir
