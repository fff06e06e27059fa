// SPDX-License-Identifier: GPL-3.0-or-later
// The ".mp3" link scan over any text: every link is the page's own text,
// ends in ".mp3" and holds no delimiter; its name ends it; the scan always
// moves on.
#include "fuzz_check.h"
#include "lists/mp3_links.h"

#include <QString>

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype before = pos;
        const Mp3Link found = nextMp3Link(text, pos);
        FUZZ_CHECK(pos > before && pos <= text.size());
        if (found.link.isEmpty()) {
            FUZZ_CHECK(found.name.isEmpty());
            continue;
        }
        FUZZ_CHECK(found.link.endsWith(QLatin1String(".mp3")));
        FUZZ_CHECK(text.mid(pos - found.link.size(), found.link.size()) == found.link);
        for (QChar c : found.link)
            FUZZ_CHECK(c != u'"' && c != u'\'' && c != u'>' && c != u'=');
        FUZZ_CHECK(found.link.endsWith(found.name));
        FUZZ_CHECK(!found.name.contains(QLatin1Char('/')));
    }
    return 0;
}
