// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/latest_broadcasts.h"

#include "core/network_config.h"
#include "lists/dates.h"

#include <QCoreApplication>

namespace tolvanir {
namespace {

// Path pieces for dates before 2004-03-09, indexed by weekday with 0 for Sunday, so their order
// must follow dayOfWeek() % 7 below.
const char* const kOlderCodes[] = {"Sun_2028_", "Mon_2029_", "Tue_2030_", "Wed_2031_",
                                   "Thu_2032_", "Fri_2033_", "Sat_2034_"};
// The same weekday-indexed pieces for dates from 2004-03-09 on.
const char* const kNewerCodes[] = {"3062_", "3063_", "3064_", "3065_", "3066_", "3067_", "3068_"};

}  // namespace

// The date is read by fixed positions 0–3, 5–6 and 8–9, so the separators and anything after the
// day are ignored: "2025-04-12(土)" gives 2025, 04 and 12.
QString criStreamAddress(const NetworkConfig& net, const QString& dateText)
{
    const QString y = dateText.mid(0, 4);
    const QString m = dateText.mid(5, 2);
    const QString d = dateText.mid(8, 2);
    const QDate date = parseDate(y + QLatin1Char('-') + m + QLatin1Char('-') + d);
    // mid() returns shorter or empty pieces for text cut short, so the size checks reject such
    // text even where the joined date might parse.
    if (!date.isValid() || y.size() != 4 || m.size() != 2 || d.size() != 2)
        return QString();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday; % 7 turns Sunday into 0 to match the
    // arrays. For example, Saturday 2025-04-12 gives 6.
    const int weekday = date.dayOfWeek() % 7;  // 0 = Sunday
    const QString day = y + QLatin1Char('-') + m + QLatin1Char('-') + d + QStringLiteral("_19-00-00.rm");
    // Equal-length yyyymmdd strings compare like dates: "20040308" takes the older form, while
    // "20040309" itself takes the newer.
    if (y + m + d < QLatin1String("20040309")) {
        return QStringLiteral("rtsp://") + net.host(QStringLiteral("cri_stream_old")) + QStringLiteral("/spread/media/")
            + y + QLatin1Char('/') + m + QStringLiteral("/Esperanto_") + QString::fromLatin1(kOlderCodes[weekday]) + day;
    }
    return QStringLiteral("rtsp://") + net.host(QStringLiteral("cri_stream")) + QStringLiteral("/spread/esperanto/") + y
        + QLatin1Char('/') + m + QStringLiteral("/esperanto_") + QString::fromLatin1(kNewerCodes[weekday]) + day;
}

// The 21:00 cutoff compares zero-padded time text. At 20:59:59 on 2025-04-12, the captions run
// from 04-11 back to 04-05; at 21:00:00, they run from 04-12 back to 04-06.
QStringList latestBroadcastCaptions(const QDateTime& now)
{
    QString day = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (now.time().toString(QStringLiteral("HH:mm:ss")) < QLatin1String("21:00:00"))
        day = addDays(-1, day);
    QStringList captions;
    // k only counts the seven captions, which become items 1 to 7 in order.
    for (int k = 1; k <= 7; ++k) {
        captions.append(QCoreApplication::translate("tolvanir::LatestBroadcasts", "中国 %1").arg(shownWithWeekday(day)));
        day = addDays(-1, day);
    }
    return captions;
}

QString fixedLatestCaption(int index)
{
    switch (index) {
    case 0:
        return QCoreApplication::translate("tolvanir::LatestBroadcasts", "Radio 3ZZZ (月)");
    case 8:
        return QCoreApplication::translate("tolvanir::LatestBroadcasts", "バチカン (水,木)");
    case 9:
        return QCoreApplication::translate("tolvanir::LatestBroadcasts", "バチカン （日）");
    default:
        return QString();
    }
}

QString latestBroadcastAddress(const NetworkConfig& net, int index, const QString& caption)
{
    switch (index) {
    case 0:
        return net.http(QStringLiteral("zzz")) + QStringLiteral("//rmFiles/MON13.ram");
    case 8:
        return net.http(QStringLiteral("vatican_webcast")) + QStringLiteral("/webcasting/esperanto_1_1.rm");
    case 9:
        return net.http(QStringLiteral("vatican_webcast")) + QStringLiteral("/webcasting/esperanto_2_1.rm");
    default:
        break;
    }
    // Any index outside 0–9 that the switch did not take gives empty text.
    if (index < 1 || index > 7)
        return QString();
    // The caption's date starts at its first digit ("中国 2025-04-12(土)").
    qsizetype first = 0;
    // A caption with no digit leaves an empty date text, which criStreamAddress turns into empty
    // text.
    while (first < caption.size() && !caption[first].isDigit())
        ++first;
    return criStreamAddress(net, caption.mid(first));
}

}  // namespace tolvanir
