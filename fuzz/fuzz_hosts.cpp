// SPDX-License-Identifier: GPL-3.0-or-later
// The hosts file reader over any file: time-outs always within their range,
// at most one warning for each, every known host present.
#include "core/ini_text.h"
#include "core/network_config.h"
#include "fuzz_check.h"

#include <cstdint>

using namespace tolvanir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    int warnings = 0;
    const NetworkConfig net = NetworkConfig::fromIni(IniText::parse(bytes), [&](const QString& text) {
        FUZZ_CHECK(!text.isEmpty());
        ++warnings;
    });
    FUZZ_CHECK(warnings <= 2);
    for (int seconds : {net.pageTimeoutSeconds(), net.downloadTimeoutSeconds()}) {
        FUZZ_CHECK(seconds >= NetworkConfig::kMinTimeoutSeconds);
        FUZZ_CHECK(seconds <= NetworkConfig::kMaxTimeoutSeconds);
    }
    for (const QString& key : NetworkConfig::keys())
        FUZZ_CHECK(net.http(key).startsWith(QLatin1String("http://")));
    return 0;
}
