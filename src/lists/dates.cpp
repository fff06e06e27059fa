// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/dates.h"

#include <array>

namespace tolvanir {
namespace {

// Reads up to maxDigits ASCII digits at pos; -1 when there are none.
int readNumber(const QString& text, qsizetype& pos, int minDigits, int maxDigits)
{
    int value = 0;
    int digits = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++digits;
    }
    return digits >= minDigits ? value : -1;
}

}  // namespace

QString weekdayName(int weekday)
{
    static constexpr std::array<const char16_t*, 7> kWeekdays{u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    return weekday >= 1 && weekday <= 7 ? QString::fromUtf16(kWeekdays[weekday - 1]) : QString();
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype pos = 0;
    const int year = readNumber(t, pos, 4, 4);
    if (year < 0 || pos >= t.size())
        return {};
    const QChar separator = t[pos];
    if (separator != u'-' && separator != u'/')
        return {};
    ++pos;
    const int month = readNumber(t, pos, 1, 2);
    if (month < 0 || pos >= t.size() || t[pos] != separator)
        return {};
    ++pos;
    const int day = readNumber(t, pos, 1, 2);
    if (day < 0 || pos != t.size())
        return {};
    return QDate(year, month, day);  // invalid for a month or day out of range
}

QString withWeekday(const QString& date)
{
    const QString d = date.left(10);
    const QDate parsed = parseDate(d);
    if (!parsed.isValid())
        return QStringLiteral("error");
    const int weekday = parsed.dayOfWeek() % 7 + 1;  // 1 = Sunday ... 7 = Saturday
    return d + QLatin1Char('(') + weekdayName(weekday) + QLatin1Char(')');
}

QString addDays(int n, const QString& date)
{
    const QDate parsed = parseDate(date);
    if (!parsed.isValid())
        return QStringLiteral("--");
    return parsed.addDays(n).toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace tolvanir
