// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_numbers.h"

#include <cmath>

namespace tolvanir {

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces and tabs are skipped, not other white space such as line breaks.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    // The check unicode() < 128 keeps out non-ASCII digits (full-width ones, for example), which
    // isDigit accepts.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
    }
    // No digits at all, or a lone ".", reads as 0: "-.x" gives 0, while ".5" gives 0.5 and "12abc"
    // gives 12. An exponent is never read, so "1e3" gives 1.
    if (i == digitsStart || (i == digitsStart + 1 && text[digitsStart] == u'.'))
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

QString numberText(long long value)
{
    if (value < 0)
        return QString::number(value);
    return QLatin1Char(' ') + QString::number(value);
}

QString groupThousands(long long value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that begins a group of three counted from the right: for
        // 1234567 (7 digits) at i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return value < 0 ? QLatin1Char('-') + out : out;
}

qint64 decimalDigits(const QByteArray& text)
{
    // 18 digits stay below qint64's limit of about 9.22e18, so the sum below cannot overflow;
    // longer texts are refused before the loop.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

long long divideRoundHalfEven(long long a, long long b)
{
    // C++ division truncates toward zero; the correction below turns it into floor division so
    // that r lies in 0 to b - 1.
    long long q = a / b;
    long long r = a % b;
    if (r < 0) {  // floor division for negative dividends
        r += b;
        --q;
    }
    const long long twice = 2 * r;
    // Example: 5/2 gives q 2, r 1, twice 2 equals b and q is even, so 2; 7/2 gives q 3, odd, so 4;
    // -5/2 gives q -3, r 1, so -2.
    if (twice > b || (twice == b && (q % 2 != 0)))
        ++q;
    return q;
}

}  // namespace tolvanir
