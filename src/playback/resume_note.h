// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tolvanir {

struct ResponseHead;

// What a safe resume of a cut-off download needs, kept in a small file beside
// its part file (see part_file.h): the address, the station whose entry it
// was, the validator the server gave (its ETag, else its Last-Modified date)
// and the full length of the file.
struct ResumeNote {
    QString url;
    int station = -1;
    QByteArray etag;
    QByteArray lastModified;
    qint64 length = -1;

    // The validator for If-Range: the ETag when there is one.
    QByteArray validator() const { return etag.isEmpty() ? lastModified : etag; }

    // A note for a transfer whose answer had this head: only when the server
    // declared "Accept-Ranges: bytes", a validator (a strong ETag, or else a
    // Last-Modified date) and the full length, and sent the body as stored
    // (no content coding).
    static std::optional<ResumeNote> forAnswer(const QString& url, int station, const ResponseHead& head,
                                               qint64 fullLength);
};

// Reads a note; nothing when it is missing, too long, or not a note.
std::optional<ResumeNote> readResumeNote(const QString& path);
// The same from a note's text.
std::optional<ResumeNote> parseResumeNote(const QByteArray& text);

// Writes a note, replacing the file as a whole, and puts it on the disk
// (the file, then its name in the folder); false when it could not.
bool writeResumeNote(const QString& path, const ResumeNote& note);

// The "bytes start-end/full" of a Content-Range value; nothing for others.
struct ByteRange {
    qint64 start = -1;
    qint64 end = -1;
    qint64 full = -1;
};
std::optional<ByteRange> parseContentRange(const QByteArray& value);

}  // namespace tolvanir
