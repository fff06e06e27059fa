// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/play_request.h"

#include <QString>

namespace tolvanir {

struct AppContext;
class DownloadView;
class Player;

// Where what the user chose to hear goes, as the setting "再生方法" says:
// the built-in player (http and https addresses and files), or the
// system's player, as before (and for any other scheme). The URL box shows
// it either way.
class Listening {
public:
    Listening(AppContext& context, DownloadView& view) : m_context(context), m_view(view) {}

    void setPlayer(Player* player) { m_player = player; }
    Player* player() const { return m_player; }
    bool usesBuiltInPlayer() const;

    // An address of a broadcast or an episode, with the chapters its feed
    // gives (none for a broadcast).
    void playAddress(const QString& url, const QString& title, const MediaKey& key,
                     const QList<Chapter>& chapters = {});
    // A file on disk (a relative name, temp.mp3, is taken in the current folder).
    void playFile(const QString& path, const QString& title, const MediaKey& key, const QList<Chapter>& chapters = {});

private:
    void openWithSystem(const QString& target);

    AppContext& m_context;
    DownloadView& m_view;
    Player* m_player = nullptr;
};

}  // namespace tolvanir
