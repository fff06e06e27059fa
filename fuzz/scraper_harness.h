// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <cstddef>
#include <cstdint>

// Runs one station scraper of the family over pages cut from the input and
// checks the rules every list must keep. The input's first byte chooses the
// station (and, with its top bit, a redirect of every page to another
// folder); the rest is the pages, one after another, separated by the bytes
// FF FF, each read as UTF-8.
void fuzzScrapers(const QList<int>& stations, const uint8_t* data, size_t size);
