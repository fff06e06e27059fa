// The HTTP response reader over any bytes, fed in pieces whose size the
// first byte chooses: it never takes more than it was given, never delivers
// more body than arrived, and a complete body of declared length is exactly
// that long.
#include "core/http_response_reader.h"
#include "fuzz_check.h"

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype step = data[0] % 16 + 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype total = qsizetype(size - 1);
    HttpResponseReader reader;
    qint64 delivered = 0;
    const HttpResponseReader::BodyOut take = [&](const char*, qsizetype n) {
        FUZZ_CHECK(n >= 0);
        delivered += n;
        return true;
    };
    qsizetype pos = 0;
    while (pos < total && !reader.failed() && !reader.complete()) {
        const qsizetype piece = std::min(step, total - pos);
        const qsizetype used = reader.read(bytes + pos, piece, take);
        FUZZ_CHECK(used >= 0 && used <= piece);
        if (used == 0 && !reader.failed() && !reader.complete())
            FUZZ_CHECK(false);  // stuck: nothing taken, nothing decided
        pos += used;
    }
    reader.connectionClosed();
    FUZZ_CHECK(delivered == reader.bodyReceived());
    FUZZ_CHECK(delivered <= total);
    if (reader.complete() && reader.framing() == HttpResponseReader::Framing::Length)
        FUZZ_CHECK(delivered == reader.declaredLength());
    return 0;
}
