// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/file_writer.h"
#include "core/web_client.h"
#include "playback/resume_note.h"

#include <QString>

#include <memory>
#include <optional>

namespace tolvanir {

// The part file a broadcast is received into (see part_file.h). As soon as
// an answer that may be resumed has come, and before any of its body is
// written, its resume note lies on the disk beside the part: a download cut
// off, cancelled, or ended with the program (killed, or the power gone)
// can be resumed. A part kept with its note for the same address is
// resumed: the rest is asked for with Range and If-Range, a 206 for exactly
// that rest is appended, a 200 (the file changed, or the server ignores
// ranges) starts the part anew. The note goes with the part when a resume
// is no longer possible, and when the part is put in place.
class ReceivingFile {
public:
    // `writer`: what the part is written through (a test's faulty disk);
    // none: the system's calls.
    ReceivingFile(const QString& destination, const QString& url, int station,
                  std::unique_ptr<FileWriter> writer = nullptr);
    ~ReceivingFile();

    // Looks for a part to resume; true when there is one.
    bool findResumable();
    // Opens the part (to resume when one was found, else anew); false, with
    // errorNumber(), when it could not be created.
    bool open();

    QIODevice* sink() { return m_writer.get(); }
    // The request's Range and If-Range lines when resuming, else nothing.
    QByteArray requestFields() const;
    // Judges the answer's head before its body is written: an empty text to
    // go on, else why the answer is refused. A 200 that starts anew empties
    // the part.
    QString takeHead(const ResponseHead& head);
    // After takeHead, still before the body: puts the note of an answer that
    // may be resumed on the disk (and takes away one that no longer fits).
    void noteAnswer();
    // Bytes that were already there before this transfer's body.
    qint64 alreadyThere() const { return m_from; }
    // The full length the file must have; -1 when unknown.
    qint64 expectedLength() const { return m_expected; }

    // After a transfer that ended well: puts the bytes on the disk and
    // closes; false (with errorNumber()) when the disk refused them.
    bool finishWriting();
    qint64 size() const { return m_size; }

    // After a failed or cancelled transfer: keeps the part with its note
    // when the transfer was cut off or cancelled and the server allowed
    // resuming (a part being resumed keeps its note when the cancel came
    // before the answer); true then. Otherwise the part and its note are
    // removed.
    bool keepForResume(const FetchResult& result);
    // Keeps a part being resumed as it is, with its note, when nothing of
    // this transfer's body was written (its answer was refused); otherwise
    // the same as discard().
    void keepUntouched();
    // Puts the finished part in place of the destination in one step; the
    // note goes. False (with errorNumber(), and the part removed) when that
    // failed.
    bool replaceDestination();
    // Removes the part and its note.
    void discard();
    // The same, unless kept for a resume.
    void discardUnlessKept();

    // The errno of the disk's call that failed last; 0 when none did.
    int errorNumber() const;

private:
    QString m_destination;
    QString m_url;
    int m_station;
    QString m_partPath;
    QString m_notePath;
    std::unique_ptr<FileWriter> m_writer;
    // The note of the part: read back when resuming, or made for this
    // transfer's answer; on the disk once noteAnswer() wrote it.
    std::optional<ResumeNote> m_note;
    bool m_noteOnDisk = false;
    ResponseHead m_head;
    qint64 m_from = 0;
    qint64 m_expected = -1;
    qint64 m_size = 0;
    int m_renameError = 0;
    bool m_kept = false;
};

}  // namespace tolvanir
