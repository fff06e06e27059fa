// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/download_status.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace tolvanir {
namespace {

// Names the progress bar, and names it again in the language chosen.
class ProgressBarName : public QObject {
public:
    explicit ProgressBarName(QProgressBar* bar) : QObject(bar), m_bar(bar)
    {
        bar->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_bar && event->type() == QEvent::LanguageChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        m_bar->setAccessibleName(QCoreApplication::translate("tolvanir::DownloadStatus", "ダウンロードの進み具合"));
    }

    QProgressBar* m_bar;
};

// The status a label shows, shown again in the language chosen.
class StatusFollowsLanguage : public QObject {
public:
    explicit StatusFollowsLanguage(QLabel* label) : QObject(label), m_label(label)
    {
        label->installEventFilter(this);
    }

    // The label's own, made at its first status.
    static StatusFollowsLanguage* of(QLabel* label)
    {
        for (QObject* child : label->children()) {
            if (auto* follower = dynamic_cast<StatusFollowsLanguage*>(child))
                return follower;
        }
        return new StatusFollowsLanguage(label);
    }

    void show(const LiveText& text)
    {
        m_text = text;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::LanguageChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QString text = m_text.text();
        if (text == m_label->text() && text == m_label->accessibleName())
            return;
        m_label->setText(text);
        m_label->setAccessibleName(text);
        m_label->repaint();
    }

    QLabel* m_label;
    LiveText m_text;
};

}  // namespace

DownloadStatusWidgets addDownloadStatus(QWidget* parent, QHBoxLayout* row)
{
    DownloadStatusWidgets widgets;
    widgets.status = new QLabel(parent);
    widgets.status->setObjectName(QStringLiteral("LabelJokyo"));
    row->addWidget(widgets.status, 1);

    widgets.progress = new QProgressBar(parent);
    widgets.progress->setObjectName(QStringLiteral("progressBar"));
    new ProgressBarName(widgets.progress);
    widgets.progress->setRange(0, 100);
    widgets.progress->hide();
    row->addWidget(widgets.progress, 1);
    return widgets;
}

void showStatusText(QLabel* status, const LiveText& text)
{
    StatusFollowsLanguage::of(status)->show(text);
}

void showDownloadProgress(QProgressBar* progress, qint64 received, qint64 total)
{
    if (total <= 0) {
        progress->hide();
        return;
    }
    const int percent = int(std::clamp<qint64>(received * 100 / total, 0, 100));
    progress->setValue(percent);
    progress->setAccessibleDescription(QStringLiteral("%1%").arg(percent));
    progress->show();
}

}  // namespace tolvanir
