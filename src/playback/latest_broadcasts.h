// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tolvanir {

class NetworkConfig;

// The stream address of China Radio International's broadcast of a date
// (text starting yyyy-mm-dd): the older form before 2004-03-09, the newer
// from then on. Empty text when the date cannot be read.
QString criStreamAddress(const NetworkConfig& net, const QString& dateText);

// Captions of latest-broadcast items 1 to 7, in the language on: "中国 " and
// seven consecutive days with their weekdays, newest first, starting today
// from 21:00 on and yesterday before.
QStringList latestBroadcastCaptions(const QDateTime& now);

// Caption of item 0, 8 or 9 (fixed), in the language on; empty text for the
// dated items.
QString fixedLatestCaption(int index);

// The address item `index` opens; for items 1 to 7 taken from the date in
// its caption (from the caption's first digit on). Empty text when
// there is nothing to open.
QString latestBroadcastAddress(const NetworkConfig& net, int index, const QString& caption);

}  // namespace tolvanir
