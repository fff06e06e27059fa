// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

struct CommandLine;

// Builds the lists without any window and prints them; returns the exit code.
int runListMode(const CommandLine& commandLine, int argc, char* argv[]);

}  // namespace tolvanir
