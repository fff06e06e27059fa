// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_numbers.h"

#include <QList>

namespace tolvanir {

std::optional<qint64> digitsNumber(QStringView digits, qsizetype mostDigits)
{
    // The 18-digit cap keeps the accumulation below qint64's maximum, so no input can overflow.
    if (digits.isEmpty() || digits.size() > mostDigits || mostDigits > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
namespace {

constexpr qint64 kLargestLength = qint64(1) << 40;  // 1 TiB
constexpr qint64 kLongestDuration = 7 * 24 * 3600;

// Digits only, at most `maxDigits` of them; -1 otherwise.
qint64 digits(QStringView text, int maxDigits)
{
    // Callers pass at most 15 digits, so the accumulation cannot overflow qint64.
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Whole seconds of "SS" or "SS.fff".
qint64 seconds(QStringView text, int maxDigits)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return digits(text, maxDigits);
    // Fraction digits (at most 9) are checked and then dropped: "3600.5" gives 3600, "3600."
    // passes, ".5" fails on its empty whole part.
    if (point + 1 < text.size() && digits(text.mid(point + 1), 9) < 0)
        return -1;
    return digits(text.left(point), maxDigits);
}

}  // namespace

qint64 declaredLength(QStringView text)
{
    const qint64 value = digits(text.trimmed(), 15);
    // Below 2 or above 2^40 gives -1, so "0" and "1" are rejected.
    return value > 1 && value <= kLargestLength ? value : -1;
}

qint64 durationSeconds(QStringView text)
{
    // More than three parts leaves total at -1.
    const QList<QStringView> parts = text.trimmed().split(u':');
    qint64 total = -1;
    if (parts.size() == 1) {
        total = seconds(parts[0], 9);
    } else if (parts.size() == 2) {
        const qint64 m = digits(parts[0], 5);
        const qint64 s = seconds(parts[1], 2);
        // "75:30" gives 75*60 + 30 = 4530.
        total = m < 0 || s < 0 || s > 59 ? -1 : m * 60 + s;
    } else if (parts.size() == 3) {
        const qint64 h = digits(parts[0], 4);
        const qint64 m = digits(parts[1], 2);
        const qint64 s = seconds(parts[2], 2);
        // "1:02:03" gives (1*60 + 2)*60 + 3 = 3723.
        total = h < 0 || m < 0 || s < 0 || m > 59 || s > 59 ? -1 : (h * 60 + m) * 60 + s;
    }
    // A -1 from parsing passes through unchanged; anything over 604800 seconds becomes -1.
    return total > kLongestDuration ? -1 : total;
}

}  // namespace tolvanir
