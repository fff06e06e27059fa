// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace tolvanir {

// Weekday names in the language on, 1 = Sunday ("日", "dim", "Sun") to 7 =
// Saturday ("土", "sab", "Sat"); empty text for other numbers.
QString weekdayName(int weekday);

// A calendar date written year, month, day, separated by "-" or "/" (month
// and day of one or two digits), with blanks around it allowed. Invalid
// otherwise.
QDate parseDate(const QString& text);

// The first ten characters of the date followed by its weekday name in
// parentheses ("2011-03-01(火)"), or "error" when they are not a date. This
// is the date line as the date lists keep it and the list report writes it,
// the same in every language; shownDateLine() gives it as it is shown.
QString withWeekday(const QString& date);

// The same date line in the language on: "2011-03-01(火)",
// "2011-03-01 (mar)", "2011-03-01 (Tue)"; "error" when it is not a date.
QString shownWithWeekday(const QString& date);

// A text kept by a date list, as it is shown: a date line made by
// withWeekday() in the language on, any other text as it is.
QString shownDateLine(const QString& text);

// A date with its weekday in the language on ("2011-03-01(火)"); empty text
// for an invalid date.
QString shownDate(const QDate& date);

// The date moved by n days, written yyyy-mm-dd; "--" when the text is not a
// date.
QString addDays(int n, const QString& date);

}  // namespace tolvanir
