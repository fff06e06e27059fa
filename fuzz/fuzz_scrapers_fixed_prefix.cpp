// SPDX-License-Identifier: GPL-3.0-or-later
// Vocxoj el Japanio, Radio Cxerizo, Radio Cxerizo Eduka.
#include "scraper_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzScrapers({11, 12, 13}, data, size);
    return 0;
}
