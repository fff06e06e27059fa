// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// Why a recording could not be played, in the user's words. The engine's
// error codes say little ("loading failed"); its log lines say more (the
// HTTP status, a refused connection, a certificate, a stream cut off, the
// sound server). This reads those lines, as they come, into a reason of its
// own: the engine's messages themselves are never shown.
class FailureClues {
public:
    // One log line of the engine: the module that wrote it ("ffmpeg",
    // "ao/pulse", ...) and its text.
    void note(const QString& module, const QString& text);
    void clear();

    // The reason for an engine error code (mpv_error) of the file that ended.
    QString reason(int engineError) const;

    // The stream ended before its whole length came.
    bool cutOff() const { return m_cutOff; }
    // A line of the transfer told what went wrong.
    bool hasTransferReason() const { return !m_transferReason.isEmpty(); }
    // The sound could not go out (no sound server or device), with the reason.
    bool audioOutputFailed() const { return m_audioOutputFailed; }
    QString audioOutputReason() const;

private:
    QString m_transferReason;  // the first reason a transfer gave
    bool m_cutOff = false;
    bool m_audioOutputFailed = false;
    bool m_soundServerRefused = false;
};

}  // namespace tolvanir
