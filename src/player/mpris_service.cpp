// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/mpris_service.h"

#include "player/mpris_adaptors.h"
#include "player/player.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

namespace tolvanir {

// Both adaptors are made before any registration, because registerObject with ExportAdaptors in
// start() exports the adaptors the object already has.
MprisService::MprisService(Player& player, QDBusConnection connection, QObject* parent)
    : QObject(parent), m_player(player), m_connection(std::move(connection))
{
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    connect(&m_player, &Player::changed, this, &MprisService::playerChanged);
    // Each start counts a new track, so trackId() changes from /org/tolvanir/track/1 to
    // /org/tolvanir/track/2 and the next metadata comparison sees a difference.
    connect(&m_player, &Player::started, this, [this] { ++m_track; });
    // These cached values are the baseline for playerChanged, so its first run announces only real
    // differences.
    m_status = playbackStatus();
    m_metadata = metadata();
}

MprisService::~MprisService()
{
    // Undoes only a registration that start() completed.
    if (m_registered) {
        m_connection.unregisterObject(QString::fromLatin1(kObjectPath));
        m_connection.unregisterService(QString::fromLatin1(kServiceName));
    }
}

bool MprisService::start()
{
    // A second call returns true without registering again; with no bus connection it returns
    // false.
    if (m_registered || !m_connection.isConnected())
        return m_registered;
    if (!m_connection.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportAdaptors))
        return false;
    // If the name is taken, the object path is released too, so nothing stays half-registered and
    // start() can be retried.
    if (!m_connection.registerService(QString::fromLatin1(kServiceName))) {
        m_connection.unregisterObject(QString::fromLatin1(kObjectPath));
        return false;
    }
    m_registered = true;
    return true;
}

void MprisService::raise()
{
    // With no callback set, Raise has no effect.
    if (m_raise)
        m_raise();
}

QString MprisService::playbackStatus() const
{
    // Having no media comes before the paused check, so a paused player with no media still
    // reports Stopped.
    if (!m_player.hasMedia())
        return QStringLiteral("Stopped");
    return m_player.isPaused() ? QStringLiteral("Paused") : QStringLiteral("Playing");
}

QString MprisService::trackId() const
{
    return QStringLiteral("/org/tolvanir/track/%1").arg(m_track);
}

QVariantMap MprisService::metadata() const
{
    // An empty source gives MPRIS's reserved NoTrack path as the only entry.
    if (m_player.request().source.isEmpty())
        return {{QStringLiteral("mpris:trackid"),
                 QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack")))}};
    QVariantMap data{
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackId()))},
        {QStringLiteral("xesam:title"), m_player.request().title.text()},
    };
    // The length is left out while the duration is unknown or zero. 90000 ms becomes 90000000 µs.
    if (m_player.duration() > 0)
        data.insert(QStringLiteral("mpris:length"), qlonglong(m_player.duration()) * 1000);
    return data;
}

qlonglong MprisService::positionMicroseconds() const
{
    return qlonglong(m_player.position()) * 1000;
}

// Tells the bus what changed (the position is not told: it is read).
void MprisService::playerChanged()
{
    QVariantMap changed;
    const QString status = playbackStatus();
    if (status != m_status) {
        m_status = status;
        changed.insert(QStringLiteral("PlaybackStatus"), status);
    }
    const QVariantMap data = metadata();
    if (data != m_metadata) {
        m_metadata = data;
        changed.insert(QStringLiteral("Metadata"), data);
        // CanGoNext and CanGoPrevious are sent only with a metadata change. Both are true when the
        // player has chapters.
        changed.insert(QStringLiteral("CanGoNext"), !m_player.chapters().isEmpty());
        changed.insert(QStringLiteral("CanGoPrevious"), !m_player.chapters().isEmpty());
    }
    // 12 tenths gives 1.2. m_rate starts at 1.0, so the default speed is never announced.
    const double rate = m_player.speedTenths() / 10.0;
    if (rate != m_rate) {
        m_rate = rate;
        changed.insert(QStringLiteral("Rate"), rate);
    }
    // A volume of 80 percent is sent as 0.8.
    const double volume = m_player.volume() / 100.0;
    if (volume != m_volume) {
        m_volume = volume;
        changed.insert(QStringLiteral("Volume"), volume);
    }
    if (!changed.isEmpty())
        tellChanged(changed);
}

void MprisService::tellChanged(const QVariantMap& changed)
{
    // The cached values are still updated before registration, so later changes are measured from
    // them.
    if (!m_registered)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // PropertiesChanged takes three arguments: the interface, the changed values and an empty list
    // of invalidated names.
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
    m_connection.send(signal);
}

}  // namespace tolvanir
