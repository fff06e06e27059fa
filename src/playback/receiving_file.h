// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/web_client.h"
#include "playback/resume_note.h"

#include <QFile>
#include <QString>

#include <optional>

namespace tolvanir {

// The part file a broadcast is received into (see part_file.h). A part kept
// from a cut-off download of the same address, with its resume note, is
// resumed: the rest is asked for with Range and If-Range, a 206 for exactly
// that rest is appended, a 200 (the file changed, or the server ignores
// ranges) starts the part anew. When a transfer is cut off and the server
// allowed it, the part is kept with a note for the next try; otherwise it is
// removed.
class ReceivingFile {
public:
    ReceivingFile(const QString& destination, const QString& url, int station);
    ~ReceivingFile();

    // Looks for a part to resume; true when there is one.
    bool findResumable();
    // Opens the part (to resume when one was found, else anew).
    bool open();

    QIODevice* sink() { return &m_file; }
    // The request's Range and If-Range lines when resuming, else nothing.
    QByteArray requestFields() const;
    // Judges the answer's head before its body is written: an empty text to
    // go on, else why the answer is refused.
    QString takeHead(const ResponseHead& head);
    // Bytes that were already there before this transfer's body.
    qint64 alreadyThere() const { return m_from; }

    // After a transfer that ended well: flushes and closes; false when the
    // disk refused the data.
    bool finishWriting();
    qint64 size() const { return m_size; }
    // The full length the file must have; -1 when unknown.
    qint64 expectedLength() const { return m_expected; }

    // After a failed or cancelled transfer: keeps the part with its note
    // when the transfer was cut off or cancelled and the server allowed
    // resuming (a part being resumed keeps its note when the cancel came
    // before the answer); true then. Otherwise the part and any note are
    // removed.
    bool keepForResume(const FetchResult& result);
    // Puts the finished part in place of the destination in one step; the
    // note goes. False (and the part removed) when that failed.
    bool replaceDestination();
    // Removes the part and its note.
    void discard();
    // The same, unless keepForResume kept them.
    void discardUnlessKept();

private:
    QString m_destination;
    QString m_url;
    int m_station;
    QString m_partPath;
    QString m_notePath;
    QFile m_file;
    std::optional<ResumeNote> m_note;  // the note of the part being resumed
    ResponseHead m_head;
    qint64 m_from = 0;
    qint64 m_expected = -1;
    qint64 m_size = 0;
    bool m_kept = false;
};

}  // namespace tolvanir
