// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/stations/date_driven_scrapers.h"

#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/dates.h"
#include "lists/mp3_links.h"
#include "lists/station_scraper.h"
#include "lists/text_cuts.h"

#include <array>

namespace tolvanir {

// Vatican Radio: the page links each broadcast as "elsendo.php?d=yyyy-mm-dd";
// the audio address is built from that date. One entry per date.
QStringList pagesVatikana(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("vatican")) + QStringLiteral("/index.php")};
}

void makeListVatikana(ScrapeContext& context)
{
    if (context.list.count() > 0)
        return;
    StationFrame frame(context, true);
    const QString text = frame.fetch(pagesVatikana(context.net).first());
    const QString marker = QStringLiteral("href=\"elsendo.php?d=");
    const QString audioRoot =
        QStringLiteral("http://") + context.net.host(QStringLiteral("vatican_audio")) + QLatin1Char('/');
    forEachMarker(text, marker, [&](qsizetype found) {
        if (frame.isFull())
            return;
        const QString key = text.mid(found + marker.size(), 10);
        if (frame.hasDate(key))
            return;
        const QString date = key.trimmed();
        const QString year = midFrom1(date, 1, 4);
        const QString monthDay = midFrom1(date, 6, 2) + midFrom1(date, 9, 2);
        const QString address = audioRoot + year + QLatin1Char('/') + monthDay + QStringLiteral("/rv") + year.right(2)
            + monthDay + QStringLiteral(".mp3");
        frame.add(key, address, withWeekday(key));
    });
}

// Radio Habana Cuba: audio addresses of a fixed form ending in
// "dd-mm-yy.mp3"; the key is the date rebuilt from them. Every address
// named on the page gives an entry, repeats included.
QStringList pagesKubo(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("kubo")) + QStringLiteral("/eo/sono.html")};
}

void makeListKubo(ScrapeContext& context)
{
    if (context.list.count() != 0)
        return;
    StationFrame frame(context, false);
    const QString text = frame.fetch(pagesKubo(context.net).first());
    const QString marker = QStringLiteral("http://") + context.net.host(QStringLiteral("kubo"))
        + QStringLiteral("/eo/audio/mp3/Esperanto-");
    forEachMarker(text, marker, [&](qsizetype found) {
        if (frame.isFull())
            return;
        const QString piece = text.mid(found, marker.size() + 12);  // shorter at the end of the page
        const QString tail = piece.right(12);
        const QString key = QStringLiteral("20") + midFrom1(tail, 7, 2) + QLatin1Char('-') + midFrom1(tail, 4, 2)
            + QLatin1Char('-') + midFrom1(tail, 1, 2);
        frame.add(key, piece);
    });
}

// Radio Verda: dates come from anchor texts ending in "(yyyy.m.d)", audio
// links from absolute ".mp3" addresses, on three pages. The k-th link of the
// call gets the k-th date of the call, across pages.
QStringList pagesVerda(const NetworkConfig& net)
{
    const QString site = net.http(QStringLiteral("verda"));
    return {site + QStringLiteral("/"), site + QStringLiteral("/programoj/?currentPage=2"),
            site + QStringLiteral("/programoj/?currentPage=3")};
}

namespace {

constexpr qsizetype kVerdaDateRoom = 101;

struct VerdaDates {
    std::array<QString, kVerdaDateRoom> dates;
    qsizetype count = 0;

    // Dates beyond the table's room are ignored.
    void append(const QString& date)
    {
        if (count < kVerdaDateRoom)
            dates[count++] = date;
    }
    bool isFull() const { return count >= kVerdaDateRoom; }
    QString at(qsizetype index) const { return index >= 0 && index < count ? dates[index] : QString(); }
};

QString twoDigits(const QString& number)
{
    return (QStringLiteral("00") + number).right(2);
}

// The date of an anchor text "... (yyyy.m.d", or empty text when it has none.
QString anchorDate(QStringView anchor)
{
    qsizetype open = -1;
    for (qsizetype i = anchor.size() - 1; i >= 4; --i) {
        if (anchor[i] == u'(') {
            open = i;
            break;
        }
    }
    if (open < 0)
        return QString();
    const QStringView inside = anchor.mid(open + 1);
    const QStringView rest = inside.size() > 5 ? inside.mid(5) : QStringView();
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0)
        return QString();
    return inside.left(4).toString() + QLatin1Char('-') + twoDigits(rest.left(dot).toString()) + QLatin1Char('-')
        + twoDigits(rest.mid(dot + 1).toString());
}

void collectDates(const QString& text, VerdaDates& dates)
{
    const QString open = QStringLiteral("<a href=");
    const QString close = QStringLiteral(")</a");
    const QStringView page(text);
    qsizetype pos = 0;
    while (pos < text.size() && !dates.isFull()) {
        const qsizetype start = text.indexOf(open, pos);
        if (start < 0)
            return;
        const qsizetype end = text.indexOf(close, start);
        if (end < 0)
            return;
        pos = end + 3;  // on at the "a" of ")</a"
        const QString date = anchorDate(page.mid(start, end - start));
        if (!date.isEmpty())
            dates.append(date);
    }
}

}  // namespace

void makeListVerda(ScrapeContext& context)
{
    StationFrame frame(context, false);
    VerdaDates dates;
    for (const QString& url : pagesVerda(context.net)) {
        const QString text = frame.fetch(url);
        collectDates(text, dates);
        forEachMp3Link(text, [&](const Mp3Link& found) {
            if (!frame.isFull() && !found.link.isEmpty() && found.link.contains(QLatin1String("//")))
                frame.add(dates.at(frame.count()), found.link);
        });
    }
}

}  // namespace tolvanir
