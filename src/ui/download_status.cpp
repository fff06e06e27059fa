// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/download_status.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <functional>

namespace tolvanir {
namespace {

// Runs a widget's text-setting function now and again whenever the widget
// hears that the language changed. One per widget: the function set last
// is the one run.
class FollowsLanguage : public QObject {
public:
    // Looks for a FollowsLanguage already among the widget's children before making one, so
    // calling showStatusText again on the same label reuses its filter instead of stacking
    // another. The new one is parented to the widget, so it is deleted along with it.
    static FollowsLanguage* of(QWidget* widget)
    {
        for (QObject* child : widget->children()) {
            if (auto* follower = dynamic_cast<FollowsLanguage*>(child))
                return follower;
        }
        return new FollowsLanguage(widget);
    }

    // Replaces the previous function and runs the new one right away, so the text shows now and
    // not only after the next language change.
    void follow(std::function<void()> apply)
    {
        m_apply = std::move(apply);
        m_apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Reacts only to its own widget's LanguageChange. It returns false so the widget still
        // gets every event, this one included.
        if (watched == parent() && event->type() == QEvent::LanguageChange && m_apply)
            m_apply();
        return false;
    }

private:
    explicit FollowsLanguage(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    std::function<void()> m_apply;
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
    // The accessible name is looked up under the "tolvanir::DownloadStatus" context each time it
    // runs, so it follows the language.
    FollowsLanguage::of(widgets.progress)->follow([bar = widgets.progress] {
        bar->setAccessibleName(QCoreApplication::translate("tolvanir::DownloadStatus", "ダウンロードの進み具合"));
    });
    // The range of 0 to 100 matches the whole percent that showDownloadProgress sets; the bar
    // stays hidden until a download with a known size reports.
    widgets.progress->setRange(0, 100);
    widgets.progress->hide();
    row->addWidget(widgets.progress, 1);
    return widgets;
}

void showStatusText(QLabel* status, const LiveText& text)
{
    FollowsLanguage::of(status)->follow([status, text] {
        const QString shown = text.text();
        // When text and name already match, it skips the setters and the immediate repaint.
        if (shown == status->text() && shown == status->accessibleName())
            return;
        status->setText(shown);
        status->setAccessibleName(shown);
        status->repaint();
    });
}

void showDownloadProgress(QProgressBar* progress, qint64 received, qint64 total)
{
    // A total of zero or less means the size is unknown.
    if (total <= 0) {
        progress->hide();
        return;
    }
    // Example: 512 of 2048 bytes gives 512*100/2048 = 25. The clamp caps the result at 100 when
    // more arrives than announced.
    const int percent = int(std::clamp<qint64>(received * 100 / total, 0, 100));
    progress->setValue(percent);
    progress->setAccessibleDescription(QStringLiteral("%1%").arg(percent));
    progress->show();
}

}  // namespace tolvanir
