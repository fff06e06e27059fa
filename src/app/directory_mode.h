// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language.h"

namespace tolvanir {

struct CommandLine;

// --search-directories WORDS: searches the public podcast directories and
// prints the merged shows, one a line, tab-separated and escaped as the
// list mode's fields: the directories that listed it (comma-separated),
// title, author, number of episodes, language, feed address; Esperanto
// shows first. A directory that fails is named on standard error with its
// reason, in the language given. Returns 0 when any show was found, 1 when
// none was.
int runDirectoryMode(const CommandLine& commandLine, Language language, int argc, char* argv[]);

}  // namespace tolvanir
