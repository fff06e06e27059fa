// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_dates.h"

#include "feeds/feed_numbers.h"

#include <optional>

namespace tolvanir {
namespace {

// Splits a text into words at blanks and commas, by index.
QList<QStringView> words(QStringView text)
{
    QList<QStringView> out;
    qsizetype i = 0;
    // Each pass skips a run of blanks and commas, then takes a run of other characters, so "Sun,
    // 06 Apr" gives "Sun", "06", "Apr" and repeated, leading or trailing separators never yield
    // empty words.
    while (i < text.size()) {
        while (i < text.size() && (text[i].isSpace() || text[i] == u','))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !text[i].isSpace() && text[i] != u',')
            ++i;
        if (i > start)
            out.append(text.mid(start, i - start));
    }
    return out;
}

std::optional<int> number(QStringView text, int maxDigits)
{
    const auto value = digitsNumber(text, maxDigits);
    // Empty whenever digitsNumber gives no value for this text and digit limit.
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

// Matches on the first three letters in any case, so "Apr", "APRIL" and "april" all give 4; words
// under three letters and unknown names give 0, which callers take as no month.
int monthNumber(QStringView word)
{
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    if (word.size() < 3)
        return 0;
    const QString lower = word.toString().toLower();
    for (int m = 0; m < 12; ++m) {
        if (lower.startsWith(QLatin1String(names[m])))
            return m + 1;
    }
    return 0;
}

bool isWeekday(QStringView word)
{
    // Matched by prefix in any case, so "Sun", "Sunday" and "SUN" all count.
    static const char* const names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    const QString lower = word.toString().toLower();
    for (const char* name : names) {
        if (lower.startsWith(QLatin1String(name)))
            return true;
    }
    return false;
}

// Seconds east of UTC for "+0200", "-05:00", "GMT", "EST", "Z" and the like.
std::optional<int> zoneOffset(QStringView zone)
{
    // No zone written counts as UTC.
    if (zone.isEmpty())
        return 0;
    // "+0530" gives digits "0530", value 530, so 5 hours 30 minutes, 19800 seconds; "-05:00" loses
    // its colon to "0500" and gives -18000; two digits, as in "+02", are whole hours; three digits
    // are refused.
    if (zone[0] == u'+' || zone[0] == u'-') {
        QString digits = zone.mid(1).toString();
        digits.remove(QLatin1Char(':'));
        const auto value = number(digits, 4);
        if (!value || (digits.size() != 4 && digits.size() != 2))
            return std::nullopt;
        const int hours = digits.size() == 4 ? *value / 100 : *value;
        const int minutes = digits.size() == 4 ? *value % 100 : 0;
        if (hours > 14 || minutes > 59)
            return std::nullopt;
        const int seconds = hours * 3600 + minutes * 60;
        return zone[0] == u'-' ? -seconds : seconds;
    }
    // Names are compared in upper case, so "gmt" and "Est" are read too.
    const QString upper = zone.toString().toUpper();
    static const struct {
        const char* name;
        int hours;
    } names[] = {{"GMT", 0},  {"UT", 0},   {"UTC", 0},  {"Z", 0},    {"EST", -5}, {"EDT", -4},
                 {"CST", -6}, {"CDT", -5}, {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}};
    for (const auto& name : names) {
        if (upper == QLatin1String(name.name))
            return name.hours * 3600;
    }
    // Military letters: RFC 2822 says their sense was reversed in practice,
    // so they count as UTC.
    if (upper.size() == 1 && upper[0] >= u'A' && upper[0] <= u'Z' && upper[0] != u'J')
        return 0;
    return std::nullopt;
}

std::optional<QTime> clockTime(QStringView text)
{
    // Two or three parts of up to two digits each, so "9:05" is read; QTime then refuses hours
    // past 23 or minutes past 59.
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const auto h = number(parts[0], 2);
    const auto m = number(parts[1], 2);
    const auto s = parts.size() == 3 ? number(parts[2], 2) : std::optional<int>(0);
    if (!h || !m || !s)
        return std::nullopt;
    // A leap second is taken as the last second of its minute.
    const QTime time(*h, *m, std::min(*s, 59));
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

QDateTime withOffset(QDate date, QTime time, int offsetSeconds)
{
    // Keeps the writer's offset rather than converting to UTC; an impossible date such as 30
    // February gives an invalid result, which callers read as not a date.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds);
}

int fullYear(int year, qsizetype digits)
{
    // Up to two digits: "25" gives 2025 and "75" gives 1975; longer years stand as written.
    if (digits <= 2)
        return year < 50 ? 2000 + year : 1900 + year;
    return year;
}

}  // namespace

QDateTime rfc822Date(QStringView text)
{
    QList<QStringView> w = words(text.trimmed());
    // Drops a leading weekday word so the day comes first; its comma was already removed by
    // words().
    if (!w.isEmpty() && isWeekday(w.first()) && !number(w.first(), 2))
        w.removeFirst();
    if (w.size() < 3)
        return {};
    // Day month year, or (as some feeds write) month day year.
    auto day = number(w[0], 2);
    int month = monthNumber(w[1]);
    if (!day && (day = number(w[1], 2)))
        month = monthNumber(w[0]);
    const auto year = number(w[2], 4);
    // A three-character year word such as "025" is refused.
    if (!day || month == 0 || !year || w[2].size() == 3)
        return {};
    QTime time(0, 0);
    // The clock is optional and known by its colon; next then points at the zone.
    qsizetype next = 3;
    if (w.size() > next && w[next].contains(u':')) {
        const auto t = clockTime(w[next]);
        if (!t)
            return {};
        time = *t;
        ++next;
    }
    // The zone may be written as one word ("+0200", "GMT") or as "GMT+0200".
    QString zone = w.size() > next ? w[next].toString() : QString();
    // "GMT+0200" is cut to "+0200", giving 7200 seconds.
    if (zone.size() > 3 && (zone.startsWith(QLatin1String("GMT"), Qt::CaseInsensitive)
                            || zone.startsWith(QLatin1String("UTC"), Qt::CaseInsensitive))
        && (zone[3] == u'+' || zone[3] == u'-'))
        zone = zone.mid(3);
    const auto offset = zoneOffset(zone);
    if (!offset)
        return {};
    return withOffset(QDate(fullYear(*year, w[2].size()), month, *day), time, *offset);
}

QDateTime iso8601Date(QStringView text)
{
    const QStringView t = text.trimmed();
    // Fixed positions: a four-digit year, dashes at 4 and 7, then two-digit month and day; an
    // impossible date is left for withOffset to refuse.
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-')
        return {};
    const auto year = number(t.mid(0, 4), 4);
    const auto month = number(t.mid(5, 2), 2);
    const auto day = number(t.mid(8, 2), 2);
    if (!year || !month || !day)
        return {};
    const QDate date(*year, *month, *day);
    if (t.size() == 10)
        return withOffset(date, QTime(0, 0), 0);
    if (t[10] != u'T' && t[10] != u't' && t[10] != u' ')
        return {};
    // Time up to the zone: hh:mm[:ss[.fraction]]
    qsizetype end = 11;
    // Takes digits, colons and fraction marks; "20:22:57.123Z" gives "20:22:57.123", cut at the
    // dot to "20:22:57", and leaves "Z" as the zone.
    while (end < t.size() && (t[end].isDigit() || t[end] == u':' || t[end] == u'.' || t[end] == u','))
        ++end;
    QStringView clock = t.mid(11, end - 11);
    const qsizetype fraction = clock.indexOf(u'.') >= 0 ? clock.indexOf(u'.') : clock.indexOf(u',');
    if (fraction >= 0)
        clock = clock.left(fraction);
    const auto time = clockTime(clock);
    if (!time)
        return {};
    const QStringView zone = t.mid(end).trimmed();
    const auto offset = zoneOffset(zone);
    // zoneOffset would also accept names such as "EST"; here a zone must be empty, one letter, or
    // start with a sign.
    if (!offset || (!zone.isEmpty() && zone.size() != 1 && zone[0] != u'+' && zone[0] != u'-'))
        return {};
    return withOffset(date, *time, *offset);
}

QDateTime feedDate(QStringView text)
{
    // RFC text fails the ISO dash test at once: in "Sun, 06 Apr 2025" position 4 is a blank.
    const QDateTime iso = iso8601Date(text);
    return iso.isValid() ? iso : rfc822Date(text);
}

}  // namespace tolvanir
