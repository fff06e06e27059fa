// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/download_view.h"

namespace tolvanir {

// Passes each download update to the main window's view and, when a second view is set, to that
// one too, so both show the same address, status, progress and free space.
void DownloadViews::setFreeSpaceText(const QString& text)
{
    m_main.setFreeSpaceText(text);
    if (m_second)
        m_second->setFreeSpaceText(text);
}

void DownloadViews::setUrlText(const QString& text)
{
    m_main.setUrlText(text);
    if (m_second)
        m_second->setUrlText(text);
}

void DownloadViews::setStatusText(const LiveText& text)
{
    m_main.setStatusText(text);
    if (m_second)
        m_second->setStatusText(text);
}

void DownloadViews::setProgress(qint64 received, qint64 total)
{
    m_main.setProgress(received, total);
    if (m_second)
        m_second->setProgress(received, total);
}

}  // namespace tolvanir
