// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/dates.h"

#include <QCoreApplication>

#include <array>

namespace tolvanir {
namespace {

// Reads up to maxDigits ASCII digits at pos; -1 when there are none.
int readNumber(const QString& text, qsizetype& pos, int minDigits, int maxDigits)
{
    // Reads digits greedily, up to maxDigits, building the value. With fewer than minDigits it
    // gives -1, but pos is still moved past the digits read; for example "7x" with 1 to 2 digits
    // gives 7 and moves pos by one.
    int value = 0;
    int digits = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++digits;
    }
    return digits >= minDigits ? value : -1;
}

// Sunday to Saturday, as the date lines give them.
constexpr std::array<const char*, 7> kWeekdays{
    QT_TRANSLATE_NOOP("tolvanir::Dates", "日"), QT_TRANSLATE_NOOP("tolvanir::Dates", "月"),
    QT_TRANSLATE_NOOP("tolvanir::Dates", "火"), QT_TRANSLATE_NOOP("tolvanir::Dates", "水"),
    QT_TRANSLATE_NOOP("tolvanir::Dates", "木"), QT_TRANSLATE_NOOP("tolvanir::Dates", "金"),
    QT_TRANSLATE_NOOP("tolvanir::Dates", "土")};

QString japaneseWeekdayName(int weekday)
{
    // The untranslated weekday, used in the stored base texts so that they stay the same whatever
    // the language on; a weekday outside 1 to 7 gives empty text.
    return weekday >= 1 && weekday <= 7 ? QString::fromUtf8(kWeekdays[size_t(weekday - 1)]) : QString();
}

int weekdayOf(const QDate& date)
{
    // Qt counts Monday as 1 and Sunday as 7, so Sunday becomes 7 % 7 + 1 = 1, Monday 1 % 7 + 1 =
    // 2, and Saturday 6 % 7 + 1 = 7.
    return date.dayOfWeek() % 7 + 1;  // 1 = Sunday ... 7 = Saturday
}

QString dateLine(const QString& date, int weekday)
{
    // The pattern is translated as well, so a language can place the weekday differently.
    return QCoreApplication::translate("tolvanir::Dates", "%1(%2)").arg(date, weekdayName(weekday));
}

}  // namespace

QString weekdayName(int weekday)
{
    // The untranslated text is the source key, matching the QT_TRANSLATE_NOOP entries.
    return weekday >= 1 && weekday <= 7 ? QCoreApplication::translate("tolvanir::Dates", kWeekdays[size_t(weekday - 1)])
                                        : QString();
}

QDate parseDate(const QString& text)
{
    // Accepts a four-digit year, "-" or "/", a month of one or two digits, the same separator
    // again, then a day of one or two digits, and nothing after it. A mix such as "-" then "/" is
    // refused.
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
    // Only the first ten characters count, so any text after a full date is dropped; text that is
    // not a date gives the literal "error".
    const QString d = date.left(10);
    const QDate parsed = parseDate(d);
    if (!parsed.isValid())
        return QStringLiteral("error");
    return d + QLatin1Char('(') + japaneseWeekdayName(weekdayOf(parsed)) + QLatin1Char(')');
}

QString shownWithWeekday(const QString& date)
{
    const QString d = date.left(10);
    const QDate parsed = parseDate(d);
    return parsed.isValid() ? dateLine(d, weekdayOf(parsed)) : QStringLiteral("error");
}

QString shownDateLine(const QString& text)
{
    // Exactly what withWeekday makes: at most ten characters of a date, then
    // its own weekday in parentheses.
    const qsizetype open = text.size() - 3;
    if (open < 1 || open > 10 || text[open] != QLatin1Char('(') || !text.endsWith(QLatin1Char(')')))
        return text;
    const QString date = text.left(open);
    const QDate parsed = parseDate(date);
    // The weekday in the text has to be the date's own in Japanese; a text that only looks like a
    // date line is left as it is.
    if (!parsed.isValid() || text.mid(open + 1, 1) != japaneseWeekdayName(weekdayOf(parsed)))
        return text;
    return dateLine(date, weekdayOf(parsed));
}

QString shownDate(const QDate& date)
{
    // An invalid date gives empty text here, not the "error" that shownWithWeekday() gives.
    return date.isValid() ? dateLine(date.toString(QStringLiteral("yyyy-MM-dd")), weekdayOf(date)) : QString();
}

QString addDays(int n, const QString& date)
{
    const QDate parsed = parseDate(date);
    // Unparsable text gives "--". Otherwise the result is zero-padded, with "-" between its parts
    // whatever separator came in, and without a weekday.
    if (!parsed.isValid())
        return QStringLiteral("--");
    return parsed.addDays(n).toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace tolvanir
