// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The number a text starts with: leading blanks are skipped, an optional sign
// and digits (with an optional fraction) are read, anything after them is
// ignored. Text that does not start with a number reads as 0.
double leadingNumber(const QString& text);

// A whole number as the settings file stores it: one leading blank where a
// minus sign would stand ("2" becomes " 2", -1 stays "-1").
QString numberText(long long value);

// Groups the digits of a non-negative whole number by thousands with ","
// (at least one digit): 12345 gives "12,345".
QString groupThousands(long long value);

// A text of decimal digits only (as in protocol headers and the program's
// own notes) as a number; -1 when it is empty, holds anything but digits, or
// has more than 18 digits.
qint64 decimalDigits(const QByteArray& text);

// a / b rounded to the nearest whole number, a half to the even neighbour.
// b must be positive.
long long divideRoundHalfEven(long long a, long long b);

}  // namespace tolvanir
