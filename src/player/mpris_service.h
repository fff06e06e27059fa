// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <functional>

namespace tolvanir {

class Player;

// The desktop's media keys and sound menu: MPRIS2 on the session bus as
// org.mpris.MediaPlayer2.tolvanir (Qt D-Bus). Play, Pause, PlayPause, Stop,
// Seek and SetPosition work on the player; Next and Previous go by
// chapters; the metadata holds the title and the length. Nothing that comes
// over the bus opens anything: OpenUri is refused, and no URI schemes are
// offered. Each call is the player's own intent, announced as a key is.
class MprisService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kServiceName = "org.mpris.MediaPlayer2.tolvanir";
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";

    MprisService(Player& player, QDBusConnection connection, QObject* parent = nullptr);
    ~MprisService() override;

    // Raise: shows the player window.
    void setRaise(std::function<void()> raise) { m_raise = std::move(raise); }
    // Registers on the bus; false when the bus is not there or the name is
    // taken (the program works on without it).
    bool start();

    Player& player() { return m_player; }
    void raise();
    // The properties of org.mpris.MediaPlayer2.Player.
    QString playbackStatus() const;
    QVariantMap metadata() const;
    qlonglong positionMicroseconds() const;
    QString trackId() const;

private:
    void playerChanged();
    void tellChanged(const QVariantMap& changed);

    Player& m_player;
    QDBusConnection m_connection;
    std::function<void()> m_raise;
    bool m_registered = false;
    QString m_status;
    QVariantMap m_metadata;
    double m_rate = 1.0;
    double m_volume = 1.0;
    int m_track = 0;
    QString m_source;
};

}  // namespace tolvanir
