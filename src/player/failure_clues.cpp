// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/failure_clues.h"

#include "core/fetch_failure_texts.h"

#include <QRegularExpression>

#include <mpv/client.h>

namespace tolvanir {
namespace {

struct Clue {
    const char* words;  // lower case, as found in the engine's line
    const char* reason;
};

// What the transfer lines of ffmpeg's http and tls layers mean.
constexpr Clue kTransferClues[] = {
    {"connection refused", "接続が拒否されました"},
    {"failed to resolve hostname", "ホストが見つかりません"},
    {"name or service not known", "ホストが見つかりません"},
    {"temporary failure in name resolution", "ホストが見つかりません"},
    {"certificate", "サーバーの証明書を信頼できません"},
    {"timed out", "タイムアウトしました"},
    {"connection timeout", "タイムアウトしました"},
    {"stream ends prematurely", "受信が途中で切れました"},
    {"connection reset", "受信が途中で切れました"},
    {"handshake", "安全な接続（TLS）を確立できません"},
    {"tls", "安全な接続（TLS）を確立できません"},
    {"network is unreachable", "サーバーに接続できません"},
    {"no route to host", "サーバーに接続できません"},
};

}  // namespace

void FailureClues::note(const QString& module, const QString& text)
{
    const QString lower = text.toLower();
    if (module.startsWith(QLatin1String("ao"))) {
        if (lower.contains(QLatin1String("init failed")) || lower.contains(QLatin1String("failed to initialize"))
            || lower.contains(QLatin1String("could not open"))) {
            m_audioOutputFailed = true;
            if (lower.contains(QLatin1String("connection refused")))
                m_soundServerRefused = true;
        }
        return;
    }
    if (lower.contains(QLatin1String("stream ends prematurely")) || lower.contains(QLatin1String("connection reset"))
        || lower.contains(QLatin1String("will reconnect")))
        m_cutOff = true;
    if (!m_transferReason.isEmpty())
        return;
    static const QRegularExpression httpError(QStringLiteral("http error (\\d{3})"));
    const QRegularExpressionMatch status = httpError.match(lower);
    if (status.hasMatch()) {
        m_transferReason = httpStatusText(status.captured(1).toInt());
        return;
    }
    for (const Clue& clue : kTransferClues) {
        if (lower.contains(QLatin1String(clue.words))) {
            m_transferReason = QString::fromUtf8(clue.reason);
            return;
        }
    }
}

void FailureClues::clear()
{
    *this = FailureClues();
}

QString FailureClues::reason(int engineError) const
{
    if (engineError == MPV_ERROR_AO_INIT_FAILED || m_audioOutputFailed)
        return QStringLiteral("音声を出力できません");
    if (!m_transferReason.isEmpty())
        return m_transferReason;
    switch (engineError) {
    case MPV_ERROR_UNKNOWN_FORMAT:
        return QStringLiteral("音声のファイルではありません");
    case MPV_ERROR_NOTHING_TO_PLAY:
        return QStringLiteral("再生できる音声が入っていません");
    case MPV_ERROR_NOMEM:
        return QStringLiteral("メモリが足りません");
    default:
        return QStringLiteral("読み込めません");
    }
}

QString FailureClues::audioOutputReason() const
{
    if (m_soundServerRefused)
        return QStringLiteral("サウンドサーバーにつながりません");
    return QStringLiteral("音声の出力先（サウンドサーバーかサウンドデバイス）が見つかりません");
}

}  // namespace tolvanir
