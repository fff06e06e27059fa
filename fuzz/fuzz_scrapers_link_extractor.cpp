// SPDX-License-Identifier: GPL-3.0-or-later
// Radio 3ZZZ, Radio Boa Nova, Varsovia Vento, Radio Esperanto, Radio Aktiva.
#include "scraper_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzScrapers({2, 3, 8, 9, 10}, data, size);
    return 0;
}
