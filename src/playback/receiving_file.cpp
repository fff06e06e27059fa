// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/receiving_file.h"

#include "playback/part_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace tolvanir {

// The part and note paths are derived once from the destination. Without a given writer, a default
// FileWriter writes the part.
ReceivingFile::ReceivingFile(const QString& destination, const QString& url, int station,
                             std::unique_ptr<FileWriter> writer)
    : m_destination(destination), m_url(url), m_station(station), m_partPath(partFilePath(destination)),
      m_notePath(resumeNotePath(m_partPath)), m_writer(writer ? std::move(writer) : std::make_unique<FileWriter>())
{
}

ReceivingFile::~ReceivingFile() = default;

// A part is resumed only when a note exists for the same address and the part is a regular file
// with 0 < size < the note's length. A note for 10,000,000 bytes with a part of 4,000,000 resumes
// from 4,000,000; a part of 10,000,000 or more starts anew. m_note is cleared otherwise, so no
// Range is sent.
bool ReceivingFile::findResumable()
{
    m_note = readResumeNote(m_notePath);
    const qint64 size = partFileSize(m_partPath);
    if (!m_note || m_note->url != m_url || size <= 0 || size >= m_note->length) {
        m_note.reset();
        return false;
    }
    m_from = size;
    m_noteOnDisk = true;
    return true;
}

// When appending fails or there is nothing to resume, the old note is removed before the part is
// recreated, so no note ever describes new bytes.
bool ReceivingFile::open()
{
    if (m_from > 0 && m_writer->openToAppend(m_partPath, m_from))
        return true;
    m_note.reset();
    m_noteOnDisk = false;
    m_from = 0;
    QFile::remove(m_notePath);
    return m_writer->create(m_partPath);
}

QByteArray ReceivingFile::requestFields() const
{
    if (m_from == 0 || !m_note)
        return {};
    // The range asks for everything from m_from on. With If-Range, a server whose file no longer
    // matches the validator sends the whole file as 200.
    return "Range: bytes=" + QByteArray::number(m_from) + "-\r\nIf-Range: " + m_note->validator() + "\r\n";
}

QString ReceivingFile::takeHead(const ResponseHead& head)
{
    m_head = head;
    // A fresh download notes only a 200 answer; m_expected may be negative when no length was
    // declared, and fitsOnDisk then skips its check.
    if (m_from == 0) {
        m_expected = head.length;
        if (head.status == 200)
            m_note = ResumeNote::forAnswer(m_url, m_station, head, head.length);
        return {};
    }
    if (head.status == 206) {
        // A range counts bytes as sent: a coded body cannot go on a part
        // that holds decoded bytes.
        if (head.encoded)
            return QCoreApplication::translate("tolvanir::Downloads", "サーバーが続きを圧縮して送りました。続きから受け取れません");
        const auto range = parseContentRange(head.contentRange);
        // The range must start at the part's size and declare the noted full length; m_expected is
        // that full length because save() compares the whole file.
        if (!range || range->start != m_from || range->full != m_note->length)
            return QCoreApplication::translate("tolvanir::Downloads", "サーバーが送った範囲が正しくありません（%1）").arg(QString::fromLatin1(head.contentRange));
        m_expected = m_note->length;
        return {};
    }
    if (head.status == 200) {
        // The whole file came (it changed, or ranges are not served): anew.
        if (!m_writer->truncate())
            return m_writer->errorString();
        m_from = 0;
        m_expected = head.length;
        m_note = ResumeNote::forAnswer(m_url, m_station, head, head.length);
        return {};
    }
    // Any other status while resuming, for example 416, is refused.
    return QCoreApplication::translate("tolvanir::Downloads", "サーバーの応答が正しくありません（%1）").arg(head.status);
}

void ReceivingFile::noteAnswer()
{
    // noteAnswer runs after the space check and before the first byte of the body, so a download
    // cut off when the program ends is still resumable.
    if (m_from > 0)
        return;  // resumed: the note on the disk is this answer's
    if (m_note && writeResumeNote(m_notePath, *m_note)) {
        m_noteOnDisk = true;
        return;
    }
    // This is reached when there is no note (a fresh answer other than 200) or the write failed.
    m_note.reset();
    if (m_noteOnDisk)
        QFile::remove(m_notePath);  // the note of the bytes the part held before
    m_noteOnDisk = false;
}

bool ReceivingFile::finishWriting()
{
    // The length is read before finish(); a nonzero errorNumber means an earlier write already
    // failed.
    m_size = m_writer->length();
    return m_writer->errorNumber() == 0 && m_writer->finish();
}

bool ReceivingFile::keepForResume(const FetchResult& result)
{
    m_size = m_writer->length();
    m_writer->close();
    const bool cancelled = result.outcome == FetchOutcome::Cancelled;
    const bool answered = m_head.status == 200 || m_head.status == 206;
    // A part being resumed whose cancel came before the answer is as it was.
    const bool unanswered = cancelled && m_head.status == 0 && m_from > 0;
    const bool resumable = (result.cutShort() || cancelled) && (answered || unanswered) && m_note && m_size > 0
        && m_size < m_note->length;
    // A note already on the disk is reused; otherwise it is written now, and if that fails the
    // part is discarded.
    if (resumable && (m_noteOnDisk || writeResumeNote(m_notePath, *m_note))) {
        m_noteOnDisk = true;
        m_kept = true;
        return true;
    }
    discard();
    return false;
}

void ReceivingFile::keepUntouched()
{
    m_writer->close();
    // Only a resumed part whose note is on the disk stays; a fresh part is discarded.
    if (m_from > 0 && m_noteOnDisk) {
        m_kept = true;
        return;
    }
    discard();
}

bool ReceivingFile::replaceDestination()
{
    if (std::rename(QFile::encodeName(m_partPath).constData(), QFile::encodeName(m_destination).constData()) != 0) {
        // errno is saved before discard(), whose removals may overwrite it.
        m_renameError = errno;
        discard();
        return false;
    }
    QFile::remove(m_notePath);
    syncFolder(QFileInfo(m_destination).absolutePath());
    return true;
}

void ReceivingFile::discardUnlessKept()
{
    // m_kept is set only by keepForResume or keepUntouched.
    if (!m_kept)
        discard();
}

void ReceivingFile::discard()
{
    m_writer->close();
    QFile::remove(m_partPath);
    QFile::remove(m_notePath);
    m_noteOnDisk = false;
}

int ReceivingFile::errorNumber() const
{
    // A rename error takes precedence, so failOnDisk reports the failed rename rather than an
    // older writer state.
    return m_renameError != 0 ? m_renameError : m_writer->errorNumber();
}

}  // namespace tolvanir
