// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/failure_clues.h"

#include "core/fetch_failure_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <mpv/client.h>

namespace tolvanir {
namespace {

struct Clue {
    // Matched as a substring of the lower-cased line.
    const char* words;  // lower case, as found in the engine's line
    const char* reason;
};

// What the transfer lines of ffmpeg's http and tls layers mean.
constexpr Clue kTransferClues[] = {
    {"connection refused", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "接続が拒否されました")},
    {"failed to resolve hostname", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "ホストが見つかりません")},
    {"name or service not known", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "ホストが見つかりません")},
    {"temporary failure in name resolution", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "ホストが見つかりません")},
    {"certificate", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "サーバーの証明書を信頼できません")},
    {"timed out", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "タイムアウトしました")},
    {"connection timeout", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "タイムアウトしました")},
    {"stream ends prematurely", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "受信が途中で切れました")},
    {"connection reset", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "受信が途中で切れました")},
    {"handshake", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "安全な接続（TLS）を確立できません")},
    {"tls", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "安全な接続（TLS）を確立できません")},
    {"network is unreachable", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "サーバーに接続できません")},
    {"no route to host", QT_TRANSLATE_NOOP("tolvanir::FailureClues", "サーバーに接続できません")},
};

}  // namespace

void FailureClues::note(const QString& module, const QString& text)
{
    // Lower-casing once makes every match below ignore case.
    const QString lower = text.toLower();
    // Lines of audio output modules only feed the audio flags and return early, so they never set
    // cutOff or a transfer reason.
    if (module.startsWith(QLatin1String("ao"))) {
        if (lower.contains(QLatin1String("init failed")) || lower.contains(QLatin1String("failed to initialize"))
            || lower.contains(QLatin1String("could not open"))) {
            m_audioOutputFailed = true;
            // A refused connection counts as the sound server's only on a line that also reports
            // the output's failure.
            if (lower.contains(QLatin1String("connection refused")))
                m_soundServerRefused = true;
        }
        return;
    }
    // Checked on every line, even after a reason was found, so a cut-off is noticed whenever it
    // comes.
    if (lower.contains(QLatin1String("stream ends prematurely")) || lower.contains(QLatin1String("connection reset"))
        || lower.contains(QLatin1String("will reconnect")))
        m_cutOff = true;
    // The first transfer reason found is kept; later lines cannot replace it.
    if (!m_transferReason.isEmpty())
        return;
    // Compiled once for all calls. Example: "HTTP error 404 Not Found" lower-cased captures "404",
    // and httpStatusText(404) becomes the reason.
    static const QRegularExpression httpError(QStringLiteral("http error (\\d{3})"));
    const QRegularExpressionMatch status = httpError.match(lower);
    if (status.hasMatch()) {
        m_transferReason = httpStatusText(status.captured(1).toInt());
        return;
    }
    // Table order decides: a line holding both "tls" and "certificate" gets the certificate
    // reason, which comes first.
    for (const Clue& clue : kTransferClues) {
        if (lower.contains(QLatin1String(clue.words))) {
            // QT_TRANSLATE_NOOP only marks the texts; they are translated here, in the same
            // context, when a reason is set.
            m_transferReason = QCoreApplication::translate("tolvanir::FailureClues", clue.reason);
            return;
        }
    }
}

// Resets every field to its default, so one file's clues never reach the next.
void FailureClues::clear()
{
    *this = FailureClues();
}

QString FailureClues::reason(int engineError) const
{
    // Audio output failure comes before everything else, then a transfer reason, then the engine's
    // own code.
    if (engineError == MPV_ERROR_AO_INIT_FAILED || m_audioOutputFailed)
        return QCoreApplication::translate("tolvanir::FailureClues", "音声を出力できません");
    if (!m_transferReason.isEmpty())
        return m_transferReason;
    switch (engineError) {
    case MPV_ERROR_UNKNOWN_FORMAT:
        return QCoreApplication::translate("tolvanir::FailureClues", "音声のファイルではありません");
    case MPV_ERROR_NOTHING_TO_PLAY:
        return QCoreApplication::translate("tolvanir::FailureClues", "再生できる音声が入っていません");
    case MPV_ERROR_NOMEM:
        return QCoreApplication::translate("tolvanir::FailureClues", "メモリが足りません");
    default:
        return QCoreApplication::translate("tolvanir::FailureClues", "読み込めません");
    }
}

QString FailureClues::audioOutputReason() const
{
    // The sound server's refusal is more specific than a missing output, so it is checked first.
    if (m_soundServerRefused)
        return QCoreApplication::translate("tolvanir::FailureClues", "サウンドサーバーにつながりません");
    return QCoreApplication::translate("tolvanir::FailureClues", "音声の出力先（サウンドサーバーかサウンドデバイス）が見つかりません");
}

}  // namespace tolvanir
