// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

struct AppContext;

// A download-mode option button or menu item: stores the mode and writes it.
void chooseDownloadMode(AppContext& context, int mode);

// An announcement-mode menu item: stores and writes the mode when it differs
// from the current one (compared as a number).
void chooseAnnouncementMode(AppContext& context, int mode);

// The text of the free-space report: the download folder and its free space,
// in megabytes up to 10000, in gigabytes with their fraction above.
QString freeSpaceReport(const QString& downloadFolder, qint64 megabytes);

}  // namespace tolvanir
