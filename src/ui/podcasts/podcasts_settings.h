// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tolvanir {

// The podcast screen's settings as the listener types them and as they
// are told back.

// Hours between the automatic refreshes, 0 to 168 (0: never); none for
// any other text. Full-width digits count as digits.
std::optional<int> typedRefreshHours(const QString& typed);
// "自動更新の間隔を 6 時間にしました", or that there is none for 0.
QString refreshHoursText(int hours);

// The free space the automatic downloads keep, typed in GB ("1", "0.5",
// "2.25"), as megabytes; none for a negative, too large or no number.
std::optional<qint64> typedFreeSpaceMegabytes(const QString& typed);
// Megabytes as the settings show them in GB: "1", "0.5".
QString gigabytesText(qint64 megabytes);

}  // namespace tolvanir
