// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/podcasts_settings.h"

#include "core/preferences.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace tolvanir {
namespace {

// ASCII digits in place of full-width ones, blanks around removed.
QString halfWidth(const QString& typed)
{
    // Trimmed first, so outer blanks count toward neither the length limit nor the character
    // check.
    QString out = typed.trimmed();
    for (QChar& c : out) {
        // U+FF10 to U+FF19 are the full-width digits, mapped by their offset: U+FF16 becomes '6';
        // U+FF0E, the full-width full stop, becomes '.'. Every other character stays as it is.
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c.unicode() == 0xFF0E)
            c = u'.';
    }
    return out;
}

// Only digits and at most one dot, with 1 to 12 digits: "" and "." fail (no digit), as do "1.2.3"
// and "-1".
bool isDecimal(const QString& text)
{
    int dots = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (c == u'.')
            ++dots;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return false;
    }
    return dots <= 1 && digits > 0 && digits <= 12;
}

}  // namespace

std::optional<int> typedRefreshHours(const QString& typed)
{
    const QString text = halfWidth(typed);
    // More than 3 characters is refused before any parsing: "168" passes, "0168" does not.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    bool ok = false;
    const int hours = text.toInt(&ok);
    // isDecimal keeps out text that toInt would take, such as "+5"; the dot check refuses "5.0".
    if (!ok || hours < 0 || hours > Preferences::kMostRefreshHours || !isDecimal(text) || text.contains(u'.'))
        return std::nullopt;
    return hours;
}

QString refreshHoursText(int hours)
{
    if (hours == 0)
        return QCoreApplication::translate("tolvanir::PodcastsSettings", "番組を自動で更新しません");
    // %n carries the hours, so the translation can choose its plural form.
    return QCoreApplication::translate("tolvanir::PodcastsSettings", "自動更新の間隔を %n 時間にしました", nullptr,
                                       hours);
}

std::optional<qint64> typedFreeSpaceMegabytes(const QString& typed)
{
    const QString text = halfWidth(typed);
    if (!isDecimal(text))
        return std::nullopt;
    bool ok = false;
    const double gigabytes = text.toDouble(&ok);
    // GB to MB by 1024, rounded to the nearest: "0.5" gives 512, "2.25" gives 2304, "0.0001" gives
    // 0.
    const double megabytes = std::round(gigabytes * 1024);
    if (!ok || megabytes < 0 || megabytes > double(Preferences::kMostFreeSpaceMegabytes))
        return std::nullopt;
    return qint64(megabytes);
}

QString gigabytesText(qint64 megabytes)
{
    // Whole gigabytes print with no decimals: 2048 gives "2". Anything else prints with two
    // decimals and its trailing zeros cut: 512 gives "0.50", then "0.5"; 1000 gives "0.98".
    if (megabytes % 1024 == 0)
        return QString::number(megabytes / 1024);
    return QString::number(double(megabytes) / 1024, 'f', 2).remove(QRegularExpression(QStringLiteral("0+$")));
}

}  // namespace tolvanir
