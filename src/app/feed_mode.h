// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

struct CommandLine;

// --feed, --feeds, --search, --import-opml and --export-opml: the podcast
// feeds and the library without any window. Returns the exit code: 0 when
// all was read (for --search: when anything was found), 1 otherwise.
int runFeedMode(const CommandLine& commandLine, int argc, char* argv[]);

}  // namespace tolvanir
