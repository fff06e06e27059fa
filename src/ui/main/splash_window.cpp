// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/splash_window.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tolvanir {

// Requests a top-level window with title, close and minimize buttons but no maximize button.
SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("tolvanir"));
    setWindowTitle(QStringLiteral("Tolvanir"));
    m_label1 = new QLabel(QStringLiteral("TOLVANIR"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label2 = new QLabel(this);
    // QT_TR_NOOP only marks the text for extraction; the label gets it through m_texts, unlike
    // Label1, whose fixed text stays the same across languages.
    m_texts.text(m_label2, QT_TR_NOOP("エスペラント語放送を聞くためのソフトを起動しています"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_label1);
    layout->addWidget(m_label2);
    layout->addStretch();
    setMinimumSize(358, 126);
}

void SplashWindow::changeEvent(QEvent* event)
{
    // Registered texts are set again in the new language; the event still reaches QWidget.
    if (event->type() == QEvent::LanguageChange)
        m_texts.retranslate();
    QWidget::changeEvent(event);
}

}  // namespace tolvanir
