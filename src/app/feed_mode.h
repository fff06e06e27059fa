// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language.h"

namespace tolvanir {

struct CommandLine;

// --feed, --feeds, --search, --import-opml and --export-opml: the podcast
// feeds and the library without any window. Returns the exit code: 0 when
// all was read (for --search: when anything was found), 1 otherwise. What
// failed is told in the language given; the episodes' lines are data and
// the same in every language.
int runFeedMode(const CommandLine& commandLine, Language language, int argc, char* argv[]);

}  // namespace tolvanir
