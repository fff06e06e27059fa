// SPDX-License-Identifier: GPL-3.0-or-later
// The notes' HTML made text, over any text: what it gives is readable and
// can forge nothing. No control character but the line break, no character
// that turns the writing direction, no line that begins or ends with a
// blank, never more than one empty line in a row, no cut surrogate, within
// its length; the links are web addresses, each once, within their number.
// A title made one line has no line break.
#include "feeds/audio_links.h"
#include "feeds/notes_text.h"
#include "fuzz_check.h"

#include <QSet>

#include <cstdint>

using namespace tolvanir;

namespace {

void checkText(const QString& text)
{
    FUZZ_CHECK(text.size() <= kLongestNotes + notesCutText().size() + 2);
    FUZZ_CHECK(!text.contains(QStringLiteral("\n\n\n")));
    FUZZ_CHECK(!text.startsWith(u'\n') && !text.endsWith(u'\n'));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        FUZZ_CHECK(!isHiddenCharacter(c.unicode()));
        if (c == u' ') {
            FUZZ_CHECK(i > 0 && i + 1 < text.size());
            FUZZ_CHECK(text[i - 1] != u'\n' && text[i + 1] != u'\n' && text[i + 1] != u' ');
        }
        if (c.isHighSurrogate())
            FUZZ_CHECK(i + 1 < text.size() && text[i + 1].isLowSurrogate());
        if (c.isLowSurrogate())
            FUZZ_CHECK(i > 0 && text[i - 1].isHighSurrogate());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const NotesText notes = notesOfHtml(html, QUrl(QStringLiteral("https://kern.example/kp/")));
    checkText(notes.text);
    FUZZ_CHECK(notes.links.size() <= kMostNoteLinks);
    QSet<QString> seen;
    for (const QString& link : notes.links) {
        FUZZ_CHECK(isWebAddress(QUrl(link)));
        FUZZ_CHECK(!seen.contains(link));
        seen.insert(link);
    }
    const QString line = oneLineText(html.left(4096));
    FUZZ_CHECK(!line.contains(u'\n'));
    checkText(line);
    return 0;
}
