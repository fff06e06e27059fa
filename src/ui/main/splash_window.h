// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace tolvanir {

// The small window shown while the program starts; hidden, never closed,
// once the main window is up.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

private:
    QLabel* m_label1;
    QLabel* m_label2;
};

}  // namespace tolvanir
