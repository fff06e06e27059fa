// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own readers around a resumed download, over any bytes: the
// Content-Range reader gives only ranges that hold (start <= end < full),
// and a resume note read back is one that could be used (an address, a
// validator, a length) and survives writing and reading again unchanged.
#include "fuzz_check.h"
#include "playback/resume_note.h"

#include <QTemporaryDir>

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto range = parseContentRange(bytes))
        FUZZ_CHECK(range->start >= 0 && range->start <= range->end && range->end < range->full);
    const auto note = parseResumeNote(bytes);
    if (!note)
        return 0;
    FUZZ_CHECK(!note->url.isEmpty() && note->length > 0 && !note->validator().isEmpty());
    FUZZ_CHECK(note->station <= 99);
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.resume"));
    if (writeResumeNote(path, *note)) {
        const auto again = readResumeNote(path);
        FUZZ_CHECK(again && again->url == note->url && again->etag == note->etag
                   && again->lastModified == note->lastModified && again->length == note->length);
    }
    return 0;
}
