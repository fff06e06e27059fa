#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;

// Reads the download and announcement modes from the settings file into the
// shared state: `mp3` as a number (above 2 becomes 1), `mes` as text.
void readStartupModes(AppContext& context);

// Reads the download folder, defaulting to the program's folder (or, where
// that cannot be written, the user's music or home folder).
void readDownloadFolder(AppContext& context, const QString& programFolder);

}  // namespace tolvanir
