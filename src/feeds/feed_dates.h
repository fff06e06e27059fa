// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QStringView>

namespace tolvanir {

// A date as feeds write it, with the offset from UTC it was written with;
// invalid when the text is not a date.
//
// RFC 822 / RFC 2822 and what feeds make of it: with or without the weekday
// (and its comma), full or short month names in any case, one- or two-digit
// days, two-digit years (below 50 in this century), missing seconds,
// numeric zones, the obsolete zone names (GMT, UT, EST ... PDT, military
// letters), no zone at all (taken as UTC) and runs of blanks.
QDateTime rfc822Date(QStringView text);

// RFC 3339 / ISO 8601: 2025-04-06T20:22:57Z, with an offset (+02:00 or
// +0200), fractions of a second, a blank for the T, or the date alone
// (midnight UTC).
QDateTime iso8601Date(QStringView text);

// Either of the two, whichever the text is.
QDateTime feedDate(QStringView text);

}  // namespace tolvanir
