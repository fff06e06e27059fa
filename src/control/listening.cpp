// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/listening.h"

#include "control/download_view.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "playback/address_check.h"
#include "player/player.h"
#include "podcasts/episode_text.h"
#include "podcasts/podcasts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tolvanir {

Listening::Listening(AppContext& context, DownloadView& view, QObject* parent)
    : QObject(parent), m_context(context), m_view(view)
{
}

// Replacing the player first drops every connection the old one has to this object, so a finished
// signal from it no longer leads on to the next episode; a null player leaves nothing connected.
void Listening::setPlayer(Player* player)
{
    if (m_player)
        m_player->disconnect(this);
    m_player = player;
    if (!player)
        return;
    connect(player, &Player::finished, this, [this](const MediaKey& key, bool reachedEnd) {
        // Only an end that was reached plays on: a stop before the end (reachedEnd false) does
        // not, and nothing plays on while the setting is off.
        if (reachedEnd && m_context.prefs.continuousPlay())
            playNextEpisode(key);
    });
}

bool Listening::usesBuiltInPlayer() const
{
    // False without a player even when the setting asks for the built-in one, so every play then
    // goes to the system.
    return m_player && m_context.prefs.playbackMethod() == PlaybackMethod::BuiltIn;
}

void Listening::openWithSystem(const QString& target)
{
    // The URL box shows the address or path before the opener is asked; with no opener set, it is
    // only shown.
    m_view.setUrlText(target);
    if (m_context.svc.opener)
        m_context.svc.opener->open(target);
}

void Listening::playAddress(const QString& url, const LiveText& title, const MediaKey& key,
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

void Listening::playFile(const QString& path, const LiveText& title, const MediaKey& key,
                         const QList<Chapter>& chapters)
{
    if (!usesBuiltInPlayer()) {
        openWithSystem(path);
        return;
    }
    // The player gets the path resolved against the current folder, while the URL box keeps the
    // path as it was given.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_view.setUrlText(path);
    MediaKey fileKey = key;
    // Only a saved file's key is scoped to the absolute path; an episode's key keeps its feed
    // address and identity, so the player's finished report can still lead to the next episode.
    if (fileKey.kind == MediaKey::Kind::SavedFile)
        fileKey.scope = absolute;
    m_player->play({title, absolute, fileKey, chapters});
}

void Listening::playSavedFile(const QString& path, const QString& title)
{
    // fileKey runs before playFile, so a file that is a saved episode is keyed as that episode.
    playFile(path, LiveText(title.isEmpty() ? QFileInfo(path).fileName() : title), fileKey(path));
}

void Listening::playEpisode(int show, int row)
{
    // No podcasts yet, or a show or row out of range, plays nothing and tells nothing.
    if (!m_podcasts || show < 0 || show >= m_podcasts->shows().count())
        return;
    const EpisodeList& list = m_podcasts->shows().episodes(show);
    if (row < 0 || row >= list.count())
        return;
    const Subscription subscription = m_podcasts->shows().subscription(show);
    const Episode& episode = list.episode(row);
    // The separator is the language's.
    const LiveText title = LiveText::made(
        [show = subscription.title, episode = episode.title] { return show + lineSeparator() + episode; });
    // The key holds the feed address and the episode's identity; playNextEpisode finds the show
    // and the row again by these two.
    const MediaKey key = MediaKey::episode(subscription.url, episodeIdentity(episode));
    // The chapters the feed gives, as the library keeps them.
    const auto kept = m_podcasts->withNotes(show, row);
    const QList<Chapter> chapters = kept ? kept->chapters : QList<Chapter>();
    // A saved episode plays from the download folder under the name that the file record gives its
    // audio address, and its address is not checked.
    if (list.marker(row) == Marker::Saved) {
        const QString folder = m_context.prefs.downloadFolder();
        playFile(QDir(folder).filePath(m_podcasts->files().fileOf(folder, episode.audioUrl)), title, key, chapters);
        return;
    }
    // Otherwise the audio address must pass checkedAddress for opening; a refused one is shown in
    // a box when dialogs exist, and nothing plays.
    if (const auto url = checkedAddress(episode.audioUrl, subscription.url, AddressUse::Open))
        playAddress(*url, title, key, chapters);
    else if (m_context.svc.dialogs)
        m_context.svc.dialogs->message(refusedAddressText(episode.audioUrl));
}

// "続けて再生": after an episode's end, the next one of the same show:
// among the newer ones, a reserved one first (the oldest of them, as the
// listener queued them), else the next newer one. Always newer, so it ends
// with the newest.
void Listening::playNextEpisode(const MediaKey& finished)
{
    // Nothing plays on once the program has ended, and only episode keys lead on; a saved file
    // keyed by its path does not.
    if (!m_podcasts || m_context.state.ended || finished.kind != MediaKey::Kind::Episode)
        return;
    const int show = m_podcasts->shows().indexOf(finished.scope);
    if (show < 0)
        return;
    const EpisodeList& list = m_podcasts->shows().episodes(show);
    const int row = list.indexOfIdentity(finished.id);
    // Row 0 is the newest, so the end of the newest one, or of one no longer found (-1), ends
    // continuous play.
    if (row <= 0)
        return;
    int next = row - 1;
    // For example, row 5 ends and rows 3 and 1 are reserved: the walk from row 4 down meets row 3
    // first, the oldest reserved among the newer ones, so row 3 plays; with none reserved, row 4
    // plays.
    for (int r = row - 1; r >= 0; --r) {
        if (list.marker(r) == Marker::Reserved) {
            next = r;
            break;
        }
    }
    // playEpisode checks the bounds again and chooses between the saved file and the address.
    playEpisode(show, next);
}

// A saved episode's file is known as the episode; any other by its path.
MediaKey Listening::fileKey(const QString& path) const
{
    if (m_podcasts) {
        const QFileInfo info(path);
        // The file record maps the folder and file name back to an audio address; an empty answer
        // skips the search.
        const QString audioUrl = m_podcasts->files().episodeOf(info.absolutePath(), info.fileName());
        // Shows are searched in list order, and the first one that has the audio address gives the
        // key.
        for (int show = 0; !audioUrl.isEmpty() && show < m_podcasts->shows().count(); ++show) {
            const EpisodeList& list = m_podcasts->shows().episodes(show);
            const int row = list.indexOf(audioUrl);
            if (row >= 0)
                return MediaKey::episode(m_podcasts->shows().subscription(show).url, episodeIdentity(list.episode(row)));
        }
    }
    // A file that is not known as an episode, or any file while there are no podcasts, is keyed by
    // its absolute path.
    return MediaKey::savedFile(QFileInfo(path).absoluteFilePath());
}

}  // namespace tolvanir
