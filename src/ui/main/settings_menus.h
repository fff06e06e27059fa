// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The text of the free-space report: the download folder and its free space,
// in megabytes up to 10000, in gigabytes with their fraction above.
QString freeSpaceReport(const QString& downloadFolder, qint64 megabytes);

}  // namespace tolvanir
