// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/speech_standin.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

namespace tolvanir::test {

// The socket and the log are files in the given folder. SPEECHD_ADDRESS is set at construction,
// before start, in this process's environment.
SpeechStandIn::SpeechStandIn(const QString& folder)
    : m_socket(folder + "/speechd.sock"), m_log(folder + "/spoken.jsonl")
{
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + m_socket).toUtf8());
}

SpeechStandIn::~SpeechStandIn()
{
    stop();
}

bool SpeechStandIn::start(const Behaviour& behaviour)
{
    // The script is run by python3 with its options. A voice or refusal list is joined with
    // commas, and an empty list leaves out its option.
    QStringList arguments{TOLVANIR_SSIP_STANDIN, "--socket", m_socket, "--log", m_log, "--delay",
                          QString::number(behaviour.delaySeconds), "--list-delay",
                          QString::number(behaviour.listDelaySeconds)};
    if (!behaviour.voices.isEmpty())
        arguments << "--voices" << behaviour.voices.join(',');
    if (!behaviour.refused.isEmpty())
        arguments << "--refuse" << behaviour.refused.join(',');
    m_process.start("python3", arguments);
    // The process counts as ready only when its first output, within 10 seconds, begins with
    // "ready"; otherwise the error string and stderr are logged.
    const bool ready = m_process.waitForReadyRead(10000) && m_process.readAll().startsWith("ready");
    if (!ready)
        qWarning() << m_process.errorString() << m_process.readAllStandardError();
    return ready;
}

void SpeechStandIn::stop()
{
    // terminate asks first; kill follows if the process has not ended within 5 seconds.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

// The log holds one JSON object per line, and blank lines are skipped. A line that is not valid
// JSON yields an empty object; a missing log yields an empty list.
QList<QJsonObject> SpeechStandIn::spoken() const
{
    QList<QJsonObject> out;
    QFile f(m_log);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.isEmpty())
            out.append(QJsonDocument::fromJson(line).object());
    }
    return out;
}

QStringList SpeechStandIn::texts() const
{
    QStringList out;
    for (const QJsonObject& message : spoken())
        out.append(message["text"].toString());
    return out;
}

QStringList SpeechStandIn::languages() const
{
    QStringList out;
    for (const QJsonObject& message : spoken())
        out.append(message["language"].toString());
    return out;
}

}  // namespace tolvanir::test
