// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;
class Settings;

// The program's own folder, as the platform writes paths.
QString programFolder();

// The stored download folder, defaulting to the program's folder (or, where
// that cannot be written, the user's music or home folder).
QString downloadFolderSetting(const Settings& settings, const QString& programFolder);

// Reads the download and announcement modes from the settings file into the
// shared state: `mp3` as a number (above 2 becomes 1), `mes` as text.
void readStartupModes(AppContext& context);

// Reads the download folder into the shared state.
void readDownloadFolder(AppContext& context, const QString& programFolder);

}  // namespace tolvanir
