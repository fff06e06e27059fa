// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

struct CommandLine;

// --feed, --feeds, --import-opml and --export-opml: the podcast feeds
// without any window. Returns the exit code: 0 when all was read, 1 when
// anything failed.
int runFeedMode(const CommandLine& commandLine, int argc, char* argv[]);

}  // namespace tolvanir
