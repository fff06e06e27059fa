// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/live_text.h"

#include <QString>

namespace tolvanir {

// Where a window shows a download: its address, its status, its progress
// and the free space left.
class DownloadView {
public:
    virtual ~DownloadView() = default;

    // The download-folder label.
    virtual void setFreeSpaceText(const QString& text) = 0;
    // The URL box, repainted at once.
    virtual void setUrlText(const QString& text) = 0;
    // The status label, repainted at once, and shown again in the language
    // chosen when it changes.
    virtual void setStatusText(const LiveText& text) = 0;
    // Download progress: received and total bytes; a total of 0 or less hides it.
    virtual void setProgress(qint64 received, qint64 total) = 0;
};

// Shows a download in the main window and, while it is there, the podcast
// screen too: whichever window the listener is in tells the same.
class DownloadViews : public DownloadView {
public:
    explicit DownloadViews(DownloadView& main) : m_main(main) {}
    void setSecond(DownloadView* second) { m_second = second; }

    void setFreeSpaceText(const QString& text) override;
    void setUrlText(const QString& text) override;
    void setStatusText(const LiveText& text) override;
    void setProgress(qint64 received, qint64 total) override;

private:
    DownloadView& m_main;
    DownloadView* m_second = nullptr;
};

}  // namespace tolvanir
