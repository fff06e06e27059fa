// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/notes_source.h"

namespace tolvanir {
namespace {

// A sum of a text's characters four at a time, each step mixed so that
// every character moves every bit; written out, not Qt's qHash, whose
// value may change with Qt's version and the processor.
class Fingerprint {
public:
    void add(QStringView text)
    {
        const qsizetype whole = text.size() / 4 * 4;
        for (qsizetype i = 0; i < whole; i += 4) {
            mix(quint64(text[i].unicode()) | quint64(text[i + 1].unicode()) << 16 | quint64(text[i + 2].unicode()) << 32
                | quint64(text[i + 3].unicode()) << 48);
        }
        quint64 rest = 0;
        for (qsizetype i = whole; i < text.size(); ++i)
            rest |= quint64(text[i].unicode()) << (16 * (i - whole));
        mix(rest);
        mix(quint64(text.size()));
    }

    qint64 value() const
    {
        // The last step of MurmurHash3: every bit of the sum reaches every bit.
        quint64 h = m_sum;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return qint64(h);
    }

private:
    void mix(quint64 word)
    {
        m_sum = (m_sum ^ word) * 0x9e3779b97f4a7c15ULL;
        m_sum ^= m_sum >> 29;
    }

    quint64 m_sum = 0x6a09e667f3bcc909ULL;
};

}  // namespace

QString keptNotesSource(QStringView source)
{
    qsizetype size = std::min(source.size(), kLongestNotesSource);
    if (size < source.size() && size > 0 && source[size - 1].isHighSurrogate())
        --size;
    return QString(source.constData(), size);
}

void makeNotesText(Episode& episode)
{
    if (episode.notesSource.isEmpty())
        return;
    NotesText made = notesOfHtml(episode.notesSource, episode.notesBase);
    episode.notes = std::move(made.text);
    episode.links = std::move(made.links);
    episode.notesSource.clear();
    episode.notesBase.clear();
}

std::optional<qint64> notesSourceFingerprint(const Episode& episode)
{
    if (episode.notesSource.isEmpty())
        return std::nullopt;
    Fingerprint fingerprint;
    fingerprint.add(episode.notesSource);
    fingerprint.add(episode.notesBase.toString(QUrl::FullyEncoded));
    return fingerprint.value();
}

}  // namespace tolvanir
