// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/download_band.h"

#include "playback/web_pages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
    static FollowsLanguage* of(QWidget* widget)
    {
        // An existing follower is found among the widget's children, so a second call replaces the
        // function rather than adding a second filter.
        for (QObject* child : widget->children()) {
            if (auto* follower = dynamic_cast<FollowsLanguage*>(child))
                return follower;
        }
        return new FollowsLanguage(widget);
    }

    void follow(std::function<void()> apply)
    {
        m_apply = std::move(apply);
        // Run at once, so the text is set before any language change arrives.
        m_apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the parent's language change runs it; returning false lets every event go on to the
        // widget.
        if (watched == parent() && event->type() == QEvent::LanguageChange && m_apply)
            m_apply();
        return false;
    }

private:
    // Parented to the widget, the follower is deleted with it.
    explicit FollowsLanguage(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    std::function<void()> m_apply;
};

}  // namespace

DownloadBand::DownloadBand(UrlBox urlBox, QWidget* parent)
    : QWidget(parent), m_urlLabel(new QLabel(QStringLiteral("URL"), this)), m_urlBox(new QLineEdit(this)),
      m_statusLabel(new QLabel(this)), m_progress(new QProgressBar(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_urlLabel);

    m_urlBox->setObjectName(QStringLiteral("Text1"));
    m_urlBox->setAccessibleName(QStringLiteral("URL"));
    m_urlLabel->setBuddy(m_urlBox);
    // A read-only box reacts to neither Enter nor double-click; only the editable one emits
    // addressChosen.
    if (urlBox == UrlBox::ReadOnly) {
        m_urlBox->setReadOnly(true);
    } else {
        connect(m_urlBox, &QLineEdit::returnPressed, this, [this] {
            // An empty result from typedUrl emits nothing.
            const QString url = typedUrl(m_urlBox->text());
            if (!url.isEmpty())
                Q_EMIT addressChosen(url);
        });
        m_urlBox->installEventFilter(this);
    }
    row->addWidget(m_urlBox, 3);

    m_statusLabel->setObjectName(QStringLiteral("LabelJokyo"));
    row->addWidget(m_statusLabel, 1);

    m_progress->setObjectName(QStringLiteral("progressBar"));
    // The name is set through tr(), so it is translated again on each language change.
    FollowsLanguage::of(m_progress)->follow(
        [bar = m_progress] { bar->setAccessibleName(tr("ダウンロードの進み具合")); });
    m_progress->setRange(0, 100);
    m_progress->hide();
    row->addWidget(m_progress, 1);
}

bool DownloadBand::eventFilter(QObject* watched, QEvent* event)
{
    // The event goes on to QWidget::eventFilter afterwards, so the box still handles the
    // double-click itself.
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_urlBox) {
        const QString url = clickedUrl(m_urlBox->text());
        if (!url.isEmpty())
            Q_EMIT addressChosen(url);
    }
    return QWidget::eventFilter(watched, event);
}

void DownloadBand::setFreeSpaceText(const QString& text)
{
    // With no free-space label, the text is dropped.
    if (!m_freeSpaceLabel)
        return;
    m_freeSpaceLabel->setText(text);
    m_freeSpaceLabel->setAccessibleName(text);
}

void DownloadBand::setUrlText(const QString& text)
{
    m_urlBox->setText(text);
    // repaint() paints at once instead of waiting for the event loop.
    m_urlBox->repaint();
}

void DownloadBand::setStatusText(const LiveText& text)
{
    // The text is copied into the function and read again on each language change; a later call
    // replaces the function.
    FollowsLanguage::of(m_statusLabel)->follow([status = m_statusLabel, text] {
        const QString shown = text.text();
        // A text already shown and named is not set or repainted again.
        if (shown == status->text() && shown == status->accessibleName())
            return;
        status->setText(shown);
        status->setAccessibleName(shown);
        status->repaint();
    });
}

void DownloadBand::setProgress(qint64 received, qint64 total)
{
    // A total of 0 or less hides the bar, which also keeps the division below from dividing by
    // zero.
    if (total <= 0) {
        m_progress->hide();
        return;
    }
    // For 512 of 2048 bytes, 512 * 100 / 2048 gives 25; the clamp keeps a count past the total at
    // 100.
    const int percent = int(std::clamp<qint64>(received * 100 / total, 0, 100));
    m_progress->setValue(percent);
    m_progress->setAccessibleDescription(QStringLiteral("%1%").arg(percent));
    m_progress->show();
}

}  // namespace tolvanir
