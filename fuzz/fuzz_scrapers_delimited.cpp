// SPDX-License-Identifier: GPL-3.0-or-later
// China Radio International, Polish radio, Esp Retradio.
#include "scraper_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzScrapers({0, 1, 6}, data, size);
    return 0;
}
