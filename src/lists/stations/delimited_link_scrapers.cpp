// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/stations/delimited_link_scrapers.h"

#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/dates.h"
#include "lists/mp3_links.h"
#include "lists/station_scraper.h"
#include "lists/text_cuts.h"

#include <optional>

namespace tolvanir {
namespace {

const QString kMp3 = QStringLiteral(".mp3");

// A link cut out of a page: from its start up to, not including, its
// closing delimiter; `next` is the position just after the delimiter.
struct CutLink {
    QString link;
    qsizetype next = -1;  // -1: no closing delimiter, the page is done
};

CutLink cutUntil(const QString& text, qsizetype start, QChar delimiter, qsizetype searchFrom)
{
    const qsizetype end = text.indexOf(delimiter, searchFrom);
    if (end < 0)
        return {};
    return {text.mid(start, end - start), end + 1};
}

// The next ".mp3" link at or after `pos` that starts with `prefix` and runs
// up to the next double quote; links ending otherwise are passed by. Nothing
// when no such link is left (no prefix, or one that is never closed).
std::optional<QString> nextQuotedMp3Link(const QString& text, qsizetype& pos, const QString& prefix)
{
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(prefix, pos);
        if (start < 0)
            return std::nullopt;
        const CutLink cut = cutUntil(text, start, QLatin1Char('"'), start + prefix.size());
        if (cut.next < 0)
            return std::nullopt;
        pos = cut.next;
        if (cut.link.endsWith(kMp3))
            return cut.link;
    }
    return std::nullopt;
}

}  // namespace

// China Radio International: "mms" addresses on two pages, each closed by
// the character that stands just before its "mms"; only ".mp3" files, each
// address once.
QStringList pagesCri(const NetworkConfig& net)
{
    const QString site = net.http(QStringLiteral("cri"));
    return {site + QStringLiteral("/radio/info.htm"), site + QStringLiteral("/radio/music.htm")};
}

void makeListCri(ScrapeContext& context)
{
    if (context.list.count() > 0)
        return;
    StationFrame frame(context, true);
    const QString scheme = QStringLiteral("mms");
    for (const QString& url : pagesCri(context.net)) {
        const QString text = frame.fetch(url);
        qsizetype pos = 0;
        while (pos < text.size()) {
            const qsizetype start = text.indexOf(scheme, pos);
            if (start < 0)
                break;
            if (start == pos) {
                // Nothing of the remaining text stands before this "mms" to
                // close it: pass it by.
                pos = start + scheme.size();
                continue;
            }
            const CutLink cut = cutUntil(text, start, text[start - 1], start);
            if (cut.next < 0)
                break;
            pos = cut.next;
            if (frame.isFull() || !cut.link.endsWith(kMp3) || frame.hasAddress(cut.link))
                continue;
            const QString path = dropLast(cut.link, 4);
            frame.add(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), cut.link);
        }
    }
}

// Polish radio: the feed's enclosures under the feed proxy; the key is the
// date (dd-mm-yyyy) just before ".mp3", rewritten as yyyy-mm-dd. Only
// consecutive repeats of a date collapse.
QStringList pagesPola(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("feeds")) + QStringLiteral("/retradio")};
}

void makeListPola(ScrapeContext& context)
{
    StationFrame frame(context, false);
    const QString text = frame.fetch(pagesPola(context.net).first());
    const QString linkStart =
        QStringLiteral("http://") + context.net.host(QStringLiteral("feed_proxy")) + QStringLiteral("/~r/retradio/");
    QString previousKey;
    qsizetype pos = 0;
    while (!frame.isFull()) {
        const auto link = nextQuotedMp3Link(text, pos, linkStart);
        if (!link)
            break;
        const QString date = midFrom1(*link, link->size() - 13, 10);
        if (date.isEmpty() || date[0] < u'0' || date[0] > u'9')
            continue;
        const QString key = midFrom1(date, 7, 4) + QLatin1Char('-') + midFrom1(date, 4, 2) + QLatin1Char('-')
            + midFrom1(date, 1, 2);
        if (key == previousKey)
            continue;
        previousKey = key;
        frame.add(key, *link, withWeekday(key));
    }
}

// Esp Retradio: every plain web address on the blog page, closed by a
// double quote or an apostrophe; the key is the file name. Only consecutive
// repeats of a name collapse, and at most 500 entries are made.
QStringList pagesEsret(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("esret")) + QStringLiteral("/")};
}

void makeListEsret(ScrapeContext& context)
{
    constexpr int kMostEntries = 500;
    StationFrame frame(context, true);
    QString text = frame.fetch(pagesEsret(context.net).first());
    text.replace(QLatin1Char('\''), QLatin1Char('"'));
    const QString linkStart = QStringLiteral("http://");
    QString previousKey;
    qsizetype pos = 0;
    while (frame.count() < kMostEntries && !frame.isFull()) {
        const auto link = nextQuotedMp3Link(text, pos, linkStart);
        if (!link)
            break;
        const QString name = nameAfterLastSlash(*link, 10);
        if (name.isEmpty())
            continue;  // no "/" late enough in the link to give a file name
        const QString key = dropLast(name, 4);
        if (key == previousKey)
            continue;
        previousKey = key;
        frame.add(key, *link);
    }
}

}  // namespace tolvanir
