// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace tolvanir {

// Weekday names, 1 = Sunday ("日") to 7 = Saturday ("土"); empty text for
// other numbers.
QString weekdayName(int weekday);

// A calendar date written year, month, day, separated by "-" or "/" (month
// and day of one or two digits), with blanks around it allowed. Invalid
// otherwise.
QDate parseDate(const QString& text);

// The first ten characters of the date followed by its weekday name in
// parentheses ("2011-03-01(火)"), or "error" when they are not a date.
QString withWeekday(const QString& date);

// The date moved by n days, written yyyy-mm-dd; "--" when the text is not a
// date.
QString addDays(int n, const QString& date);

}  // namespace tolvanir
