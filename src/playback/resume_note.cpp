// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/resume_note.h"

#include "core/file_writer.h"
#include "core/text_numbers.h"
#include "core/web_client.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvanir {
namespace {

// Upper bound on a note's size, used both when its file is read and when its text is parsed.
constexpr qint64 kMostNoteBytes = 16 * 1024;
// Marks a note of this program; parseResumeNote refuses any text whose first line differs.
const QByteArray kFirstLine = "tolvanir resume 1";

// A value that fits on one line of the note.
bool isOneLine(const QByteArray& value)
{
    // The note is line-based: a value holding a line break could add a line of its own, so such
    // values are refused.
    return !value.contains('\n') && !value.contains('\r') && !value.contains('\0');
}

}  // namespace

std::optional<ResumeNote> ResumeNote::forAnswer(const QString& url, int station, const ResponseHead& head,
                                                qint64 fullLength)
{
    // A coded body is decoded as it arrives: the part's bytes are not the
    // bytes a range would count.
    if (!head.acceptsRanges || head.encoded || fullLength <= 0)
        return std::nullopt;
    // station, url and length are taken as given; the validator fields come from the head below.
    ResumeNote note;
    note.url = url;
    note.station = station;
    note.length = fullLength;
    // A weak ETag may not be sent in If-Range.
    if (!head.etag.isEmpty() && !head.etag.startsWith("W/"))
        note.etag = head.etag;
    // Last-Modified is kept even beside an ETag; validator() prefers the ETag.
    note.lastModified = head.lastModified;
    // Nothing comes back without a validator, or when the validator or the address could not fit
    // on one line.
    if (note.validator().isEmpty() || !isOneLine(note.validator()) || !isOneLine(url.toUtf8()))
        return std::nullopt;
    return note;
}

std::optional<ResumeNote> readResumeNote(const QString& path)
{
    QFile file(path);
    // A missing file, or one over the bound, gives nothing; the read is capped as well.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostNoteBytes)
        return std::nullopt;
    return parseResumeNote(file.read(kMostNoteBytes));
}

std::optional<ResumeNote> parseResumeNote(const QByteArray& text)
{
    if (text.size() > kMostNoteBytes)
        return std::nullopt;
    const QList<QByteArray> lines = text.split('\n');
    // value(0) gives an empty array for an empty list, so a text without the first line is
    // refused.
    if (lines.value(0) != kFirstLine)
        return std::nullopt;
    ResumeNote note;
    for (const QByteArray& line : lines.mid(1)) {
        // Lines with no '=' or with an empty key are skipped. Unknown keys are ignored, and a
        // repeated key overwrites the earlier one.
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        if (key == "url")
            note.url = QString::fromUtf8(value);
        else if (key == "station")
            note.station = int(std::min<qint64>(decimalDigits(value), 99));
        else if (key == "etag")
            note.etag = value;
        else if (key == "last-modified")
            note.lastModified = value;
        else if (key == "length")
            note.length = decimalDigits(value);
    }
    // A note without an address, a positive length and a validator is treated as no note.
    if (note.url.isEmpty() || note.length <= 0 || note.validator().isEmpty())
        return std::nullopt;
    return note;
}

bool writeResumeNote(const QString& path, const ResumeNote& note)
{
    // Written in the key=value form parseResumeNote reads; empty etag and last-modified lines are
    // left out.
    QByteArray text = kFirstLine + '\n';
    text += "url=" + note.url.toUtf8() + '\n';
    text += "station=" + QByteArray::number(note.station) + '\n';
    if (!note.etag.isEmpty())
        text += "etag=" + note.etag + '\n';
    if (!note.lastModified.isEmpty())
        text += "last-modified=" + note.lastModified + '\n';
    text += "length=" + QByteArray::number(note.length) + '\n';
    // QSaveFile writes to a temporary file and gives it the name only on commit(), so a reader
    // never sees half a note.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    // The file is synced before it takes the name, the name after.
    return file.commit() && syncFolder(QFileInfo(path).absolutePath());
}

std::optional<ByteRange> parseContentRange(const QByteArray& value)
{
    // Example: " bytes 100-199/1000 " is trimmed; after "bytes " the bounds are "100-199/1000", so
    // dash is 3 and slash is 7, giving start 100, end 199 and full 1000.
    const QByteArray v = value.trimmed();
    if (!v.startsWith("bytes "))
        return std::nullopt;
    const QByteArray bounds = v.mid(6).trimmed();
    const qsizetype dash = bounds.indexOf('-');
    const qsizetype slash = bounds.indexOf('/');
    if (dash <= 0 || slash <= dash)
        return std::nullopt;
    ByteRange range{decimalDigits(bounds.left(dash)), decimalDigits(bounds.mid(dash + 1, slash - dash - 1)),
                    decimalDigits(bounds.mid(slash + 1))};
    // Requires start ≥ 0, end ≥ start and full > end, so the last byte lies inside the file.
    if (range.start < 0 || range.end < range.start || range.full <= range.end)
        return std::nullopt;
    return range;
}

}  // namespace tolvanir
