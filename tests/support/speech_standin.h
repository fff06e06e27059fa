// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tolvanir::test {

// The speech service stand-in (ssip_standin.py) as a process of the test, on
// a Unix socket in the given folder, which SPEECHD_ADDRESS is set to name. It
// records every message it is asked to speak.
class SpeechStandIn {
public:
    explicit SpeechStandIn(const QString& folder);
    ~SpeechStandIn();

    // How it answers: each message `delaySeconds` late, as a slow service
    // does; its voices speak `voices` (Japanese, Esperanto and English when
    // empty) and are listed `listDelaySeconds` late; it refuses to be set to
    // the languages `refused`.
    struct Behaviour {
        double delaySeconds = 0;
        QStringList voices;
        QStringList refused;
        double listDelaySeconds = 0;
    };
    bool start(const Behaviour& behaviour);
    bool start(double delaySeconds = 0) { return start(Behaviour{delaySeconds, {}, {}, 0}); }
    void stop();

    // What it was asked to speak: client name and number (one per
    // connection), language, priority, text.
    QList<QJsonObject> spoken() const;
    QStringList texts() const;
    QStringList languages() const;  // each text's

private:
    QString m_socket;
    QString m_log;
    QProcess m_process;
};

}  // namespace tolvanir::test
