// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace tolvanir {

// Two Qt D-Bus adaptors publish the MPRIS2 root and player interfaces for an MprisService, whose
// pointer each keeps. Qt turns the Q_PROPERTY entries into D-Bus properties, the public slots into
// methods and Seeked into a signal, all under the interface named in Q_CLASSINFO. They go on the
// bus only when MprisService::start registers its object with ExportAdaptors. The root's answers
// are fixed inline: the program cannot be quit over the bus, can be raised, has no track list and
// offers no URI schemes or MIME types.
class MprisService;

// org.mpris.MediaPlayer2: who the program is.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    explicit MprisRootAdaptor(MprisService* service);
    // CanQuit is false, and Quit below does nothing when a client calls it anyway.
    bool canQuit() const { return false; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Tolvanir"); }
    QString desktopEntry() const { return QStringLiteral("tolvanir"); }
    // An empty list tells clients that no scheme is accepted from them.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public Q_SLOTS:
    void Raise();
    void Quit() {}

private:
    // The service that the player-facing reads and the raise request go through.
    MprisService* m_service;
};

// org.mpris.MediaPlayer2.Player: the media keys.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    explicit MprisPlayerAdaptor(MprisService* service);
    QString playbackStatus() const;
    double rate() const;
    void setRate(double rate);
    // The rate bounds clients may ask for: 0.5 to 3.0. The service reports its rate as speedTenths
    // / 10, so 15 tenths is 1.5, inside the range.
    double minimumRate() const { return 0.5; }
    double maximumRate() const { return 3.0; }
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    // MPRIS positions are in microseconds; the service's positionMicroseconds multiplies the
    // player's milliseconds by 1000.
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    // Always true, so clients keep the play, pause and seek controls enabled whatever the state.
    bool canControl() const { return true; }

public Q_SLOTS:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
    void OpenUri(const QString& uri);

Q_SIGNALS:
    // Carries a microsecond position, as the Position property does.
    void Seeked(qlonglong position);

private:
    MprisService* m_service;
};

}  // namespace tolvanir
