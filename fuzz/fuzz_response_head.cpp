// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the header lines libcurl hands over, over any lines: every
// head it makes has a status of three digits or none, bounded fields, and a
// length that is a real one or -1; a coded body never declares a length.
#include "core/response_head_reader.h"
#include "fuzz_check.h"

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ResponseHeadReader reader;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        end = end < 0 ? bytes.size() : end + 1;
        const bool headEnded = reader.takeLine(bytes.sliced(from, end - from));
        const ResponseHead head = reader.head();
        FUZZ_CHECK(head.status >= 0 && head.status <= 999);
        FUZZ_CHECK(head.length >= -1);
        FUZZ_CHECK(!head.encoded || head.length == -1);
        for (const QByteArray* field : {&head.etag, &head.lastModified, &head.contentRange, &head.contentType})
            FUZZ_CHECK(field->size() <= ResponseHeadReader::kMostFieldBytes);
        FUZZ_CHECK(!reader.isRedirect() || (head.status >= 300 && head.status < 400 && !reader.location().isEmpty()));
        FUZZ_CHECK(!headEnded || !reader.isInterim() || (head.status >= 100 && head.status < 200));
        from = end;
    }
    return 0;
}
