// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/listening.h"

#include "control/download_view.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "player/player.h"

#include <QFileInfo>
#include <QUrl>

namespace tolvanir {

bool Listening::usesBuiltInPlayer() const
{
    return m_player && m_context.prefs.playbackMethod() == PlaybackMethod::BuiltIn;
}

void Listening::openWithSystem(const QString& target)
{
    m_view.setUrlText(target);
    if (m_context.svc.opener)
        m_context.svc.opener->open(target);
}

void Listening::playAddress(const QString& url, const QString& title, const MediaKey& key,
                            const QList<Chapter>& chapters)
{
    const QString scheme = QUrl(url).scheme().toLower();
    if (!usesBuiltInPlayer() || (scheme != u"http" && scheme != u"https")) {
        openWithSystem(url);
        return;
    }
    m_view.setUrlText(url);
    m_player->play({title, url, key, chapters});
}

void Listening::playFile(const QString& path, const QString& title, const MediaKey& key,
                         const QList<Chapter>& chapters)
{
    if (!usesBuiltInPlayer()) {
        openWithSystem(path);
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_view.setUrlText(path);
    MediaKey fileKey = key;
    if (fileKey.kind == MediaKey::Kind::SavedFile)
        fileKey.scope = absolute;
    m_player->play({title, absolute, fileKey, chapters});
}

}  // namespace tolvanir
