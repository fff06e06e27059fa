// SPDX-License-Identifier: GPL-3.0-or-later
// A directory's answer, read as each directory's: shows or a reason, never
// both; at most the cap of shows; every show's feed an http or https
// address; its texts one line, without control characters, bounded.
#include "directories/directory_answers.h"
#include "fuzz_check.h"

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const Directory directory : allDirectories()) {
        const DirectoryReading reading = readDirectoryAnswer(directory, bytes);
        FUZZ_CHECK(reading.error.isEmpty() || reading.shows.isEmpty());
        FUZZ_CHECK(reading.shows.size() <= kMostShowsPerDirectory);
        for (const DirectoryShow& show : reading.shows) {
            const QUrl feed(show.feedUrl);
            FUZZ_CHECK((feed.scheme() == u"http" || feed.scheme() == u"https") && !feed.host().isEmpty());
            for (const QString& text : {show.title, show.author, show.description, show.language}) {
                FUZZ_CHECK(text.size() <= 4000);
                for (const QChar c : text)
                    FUZZ_CHECK(c.unicode() >= 0x20 && !(c.unicode() >= 0x7F && c.unicode() <= 0x9F));
            }
            FUZZ_CHECK(show.episodes >= -1);
            FUZZ_CHECK(show.directories == QStringList{directoryName(directory)});
        }
    }
    return 0;
}
