// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/stations/link_extractor_scrapers.h"

#include "core/network_config.h"
#include "lists/mp3_links.h"
#include "lists/station_scraper.h"
#include "lists/text_cuts.h"

#include <QStringBuilder>

namespace tolvanir {

// Radio 3ZZZ: three blog pages; the key is the file name's first ten
// characters; an address met again adds nothing.
QStringList pages3zzz(const NetworkConfig& net)
{
    const QString site = net.http(QStringLiteral("zzz_pages"));
    return {site + QStringLiteral("/3ZZZradio/"), site + QStringLiteral("/3ZZZradio/page/2/"),
            site + QStringLiteral("/3ZZZradio/page/3/")};
}

void makeList3zzz(ScrapeContext& context)
{
    StationFrame frame(context, false);
    for (const QString& url : pages3zzz(context.net)) {
        forEachMp3Link(frame.fetch(url), [&](const Mp3Link& found) {
            if (!frame.isFull() && !found.link.isEmpty() && !frame.hasAddress(found.link))
                frame.add(found.name.left(10), found.link);
        });
    }
}

// Radio Boa Nova: only files named "falamundo-..."; the key is the ten
// characters after that prefix, cut by position.
QStringList pagesBoanova(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("boanova")) + QStringLiteral("/")};
}

void makeListBoanova(ScrapeContext& context)
{
    StationFrame frame(context, false);
    forEachMp3Link(frame.fetch(pagesBoanova(context.net).first()), [&](const Mp3Link& found) {
        if (frame.isFull() || found.link.isEmpty() || !found.name.startsWith(QLatin1String("falamundo-")))
            return;
        if (frame.hasAddress(found.link))
            return;
        QString key = midFrom1(found.name, 11, 10);
        if (key.endsWith(QLatin1Char('*')))
            key.chop(1);
        frame.add(key, found.link);
    });
}

// Varsovia Vento: the feed's file names start with a two-digit year, month
// and day (after an optional "VV_"); one entry per date.
QStringList pagesVento(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("feeds")) + QStringLiteral("/VarsoviaVentoPodkasto")};
}

void makeListVento(ScrapeContext& context)
{
    StationFrame frame(context, false);
    forEachMp3Link(frame.fetch(pagesVento(context.net).first()), [&](const Mp3Link& found) {
        if (frame.isFull() || found.link.isEmpty())
            return;
        QStringView name = found.name;
        if (name.startsWith(QLatin1String("VV_")))
            name = name.mid(3);
        const QString key = u"20" % midFrom1(name, 1, 2) % u'-' % midFrom1(name, 3, 2) % u'-' % midFrom1(name, 5, 2);
        if (!frame.hasDate(key))
            frame.add(key, found.link);
    });
}

// Radio Esperanto: the key is the file name without ".mp3"; the same entry
// text (key and mark) is not added twice.
QStringList pagesEsp(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("esp")) + QStringLiteral("/")};
}

void makeListEsp(ScrapeContext& context)
{
    StationFrame frame(context, false);
    forEachMp3Link(frame.fetch(pagesEsp(context.net).first()), [&](const Mp3Link& found) {
        if (frame.isFull())
            return;
        const QStringView name =
            found.link.endsWith(QLatin1String(".mp3")) ? nameAfterLastSlash(QStringView(found.link), 4) : QStringView();
        if (name.isEmpty())
            return;
        const QString key = name.chopped(std::min<qsizetype>(4, name.size())).toString();
        if (!frame.hasEntry(key))
            frame.add(key, found.link);
    });
}

// Radio Aktiva: the key is at most the last 13 characters of the file name
// (a "-" that then leads is dropped); a key met again moves its entry's
// address to the later link.
QStringList pagesAktiva(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("aktiva_partner")) + QStringLiteral("/eo/radioaktiva")};
}

void makeListAktiva(ScrapeContext& context)
{
    StationFrame frame(context, false);
    forEachMp3Link(frame.fetch(pagesAktiva(context.net).first()), [&](const Mp3Link& found) {
        if (found.link.isEmpty() || found.name.isEmpty())
            return;
        QString key = dropLast(found.name, 4);
        if (key.size() > 13) {
            key = key.right(13);
            if (key.startsWith(QLatin1Char('-')))
                key = key.mid(1);
        }
        const int existing = frame.indexOfKey(key);
        if (existing >= 0)
            frame.replaceAddress(existing, found.link);
        else
            frame.add(key, found.link);
    });
}

}  // namespace tolvanir
