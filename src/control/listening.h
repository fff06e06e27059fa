// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/play_request.h"

#include <QObject>
#include <QString>

namespace tolvanir {

struct AppContext;
class DownloadView;
class Player;
class Podcasts;

// Where what the user chose to hear goes, as the setting "再生方法" says:
// the built-in player (http and https addresses and files), or the
// system's player, as before (and for any other scheme). The URL box shows
// it either way. Knows the episodes' files, identities and chapters, and
// plays on to the next episode when "続けて再生" is set.
class Listening : public QObject {
    Q_OBJECT
public:
    Listening(AppContext& context, DownloadView& view, QObject* parent = nullptr);

    void setPlayer(Player* player);
    Player* player() const { return m_player; }
    void setPodcasts(Podcasts* podcasts) { m_podcasts = podcasts; }
    bool usesBuiltInPlayer() const;

    // An address of a broadcast or an episode, with the chapters its feed
    // gives (none for a broadcast).
    void playAddress(const QString& url, const LiveText& title, const MediaKey& key,
                     const QList<Chapter>& chapters = {});
    // A file on disk (a relative name, temp.mp3, is taken in the current folder).
    void playFile(const QString& path, const LiveText& title, const MediaKey& key, const QList<Chapter>& chapters = {});
    // A saved file, known as its episode when it is one; `title` empty: its name.
    void playSavedFile(const QString& path, const QString& title = QString());
    // An episode of a show: its saved file when it has one, else its address.
    void playEpisode(int show, int row);

private:
    void openWithSystem(const QString& target);
    void playNextEpisode(const MediaKey& finished);
    MediaKey fileKey(const QString& path) const;

    AppContext& m_context;
    DownloadView& m_view;
    Player* m_player = nullptr;
    Podcasts* m_podcasts = nullptr;
};

}  // namespace tolvanir
