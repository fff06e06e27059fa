// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/translated_texts.h"

#include <QWidget>

class QLabel;

namespace tolvanir {

// The small window shown while the program starts; hidden, never closed,
// once the main window is up.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    TranslatedTexts m_texts{staticMetaObject.className()};
    QLabel* m_label1;
    QLabel* m_label2;
};

}  // namespace tolvanir
