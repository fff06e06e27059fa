// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language.h"

namespace tolvanir {

struct CommandLine;

// Builds the lists without any window and prints them, telling what failed
// in the language given; returns the exit code.
int runListMode(const CommandLine& commandLine, Language language, int argc, char* argv[]);

}  // namespace tolvanir
