// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/receiving_file.h"

#include "playback/part_file.h"

#include <filesystem>

namespace tolvanir {

ReceivingFile::ReceivingFile(const QString& destination, const QString& url, int station)
    : m_destination(destination), m_url(url), m_station(station), m_partPath(partFilePath(destination)),
      m_notePath(resumeNotePath(m_partPath))
{
}

ReceivingFile::~ReceivingFile() = default;

bool ReceivingFile::findResumable()
{
    m_note = readResumeNote(m_notePath);
    const qint64 size = partFileSize(m_partPath);
    if (!m_note || m_note->url != m_url || size <= 0 || size >= m_note->length) {
        m_note.reset();
        return false;
    }
    m_from = size;
    return true;
}

bool ReceivingFile::open()
{
    if (m_note && openPartFileToResume(m_file, m_partPath, m_from))
        return true;
    m_note.reset();
    m_from = 0;
    QFile::remove(m_notePath);
    return openNewPartFile(m_file, m_partPath);
}

QByteArray ReceivingFile::requestFields() const
{
    if (!m_note)
        return {};
    return "Range: bytes=" + QByteArray::number(m_from) + "-\r\nIf-Range: " + m_note->validator() + "\r\n";
}

QString ReceivingFile::takeHead(const ResponseHead& head)
{
    m_head = head;
    if (!m_note) {
        m_expected = head.length;
        return {};
    }
    if (head.status == 206) {
        // A range counts bytes as sent: a coded body cannot go on a part
        // that holds decoded bytes.
        if (head.encoded)
            return QStringLiteral("サーバーが続きを圧縮して送りました。続きから受け取れません");
        const auto range = parseContentRange(head.contentRange);
        if (!range || range->start != m_from || range->full != m_note->length)
            return QStringLiteral("サーバーが送った範囲が正しくありません（%1）").arg(QString::fromLatin1(head.contentRange));
        m_expected = m_note->length;
        return {};
    }
    if (head.status == 200) {
        // The whole file came (it changed, or ranges are not served): anew.
        if (!m_file.resize(0) || !m_file.seek(0))
            return m_file.errorString();
        m_note.reset();
        m_from = 0;
        m_expected = head.length;
        return {};
    }
    return QStringLiteral("サーバーの応答が正しくありません（%1）").arg(head.status);
}

bool ReceivingFile::finishWriting()
{
    const bool written = m_file.error() == QFileDevice::NoError;
    m_size = m_file.size();
    m_file.close();
    return written;
}

bool ReceivingFile::keepForResume(const FetchResult& result)
{
    m_size = m_file.size();
    m_file.close();
    const bool cancelled = result.outcome == FetchOutcome::Cancelled;
    std::optional<ResumeNote> note;
    if ((result.cutShort() || cancelled) && m_size > 0) {
        if (m_note && (m_head.status == 206 || (cancelled && m_head.status == 0)))
            note = m_note;  // the same file, still being resumed (or not yet answered)
        else if (m_head.status == 200)
            note = ResumeNote::forAnswer(m_url, m_station, m_head, m_head.length);
    }
    if (note && m_size < note->length && writeResumeNote(m_notePath, *note)) {
        m_kept = true;
        return true;
    }
    discard();
    return false;
}

bool ReceivingFile::replaceDestination()
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(m_partPath.toStdU16String()),
                            std::filesystem::path(m_destination.toStdU16String()), error);
    QFile::remove(m_notePath);
    if (error) {
        discard();
        return false;
    }
    return true;
}

void ReceivingFile::discardUnlessKept()
{
    if (!m_kept)
        discard();
}

void ReceivingFile::discard()
{
    if (m_file.isOpen())
        m_file.close();
    QFile::remove(m_partPath);
    QFile::remove(m_notePath);
}

}  // namespace tolvanir
