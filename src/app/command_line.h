// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/command_line_texts.h"

#include <QString>
#include <QStringList>

namespace tolvanir {

struct CommandLine {
    bool listMode = false;     // --list: build the lists without windows, print them
    bool showHelp = false;     // -h, --help
    bool showVersion = false;  // -v, --version
    bool allStations = false;  // --stations all: the list mode reads every station
    QString hostsFile;         // --hosts FILE
    QString feedSource;        // --feed ADDRESS|FILE: print one feed's episodes
    bool feedsMode = false;    // --feeds: refresh the subscriptions, print their episodes
    QString searchWords;       // --search WORDS: print the episodes that hold the words
    QString directoryWords;    // --search-directories WORDS: print the shows the directories list
    QString importOpmlFile;    // --import-opml FILE: add its feeds to the subscriptions
    bool exportOpml = false;   // --export-opml: print the subscriptions as OPML
    QString error;             // the reason, when the arguments cannot be understood
};

// Reads the program's arguments (the program's name first). Qt's own options
// (-platform NAME, -style NAME, -reverse and the like) are accepted and left
// to Qt. Unknown options, missing or unexpected values, other arguments and
// a hosts file or OPML file that cannot be read, --stations with another
// value than "all" or without --list, and more than one of --list, --feed,
// --feeds, --import-opml, --export-opml and --search-directories set
// `error`, in the given language.
CommandLine parseCommandLine(const QStringList& arguments, Language language = Language::English);

}  // namespace tolvanir
