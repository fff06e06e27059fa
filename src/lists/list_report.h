// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tolvanir {

class BroadcastLists;

// Every entry, stations 0 to 13, each list from its first entry: station,
// tab, index, tab, entry text, tab, address, line feed; UTF-8. Inside the
// entry text and the address, tab, carriage return and line feed are written
// as \t, \r and \n, every other control character as \xNN (two lower-case
// hexadecimal digits) and a backslash as \\, so that a page can never add a
// field or a line.
QByteArray listReport(const BroadcastLists& lists);

// One field written that way.
QString escapedField(const QString& text);

}  // namespace tolvanir
