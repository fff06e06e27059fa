// SPDX-License-Identifier: GPL-3.0-or-later
// Vatican Radio, Radio Habana Cuba, Radio Verda.
#include "scraper_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzScrapers({4, 5, 7}, data, size);
    return 0;
}
