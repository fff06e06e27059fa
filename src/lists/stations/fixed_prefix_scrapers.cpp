// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/stations/fixed_prefix_scrapers.h"

#include "core/network_config.h"
#include "lists/station_scraper.h"
#include "lists/text_cuts.h"

#include <QStringView>

namespace tolvanir {
namespace {

// How one station reads the links under its prefix.
struct PrefixRule {
    QString marker;            // the address prefix, ending in "/"
    QString stopCharacters;    // where the file name, read backwards, ends...
    int stopAfter = 0;         // ...once more than this many characters were read
    QString leadingToDrop;     // dropped from the front of the key
};

// The file name at the end of `link`, read backwards down to the marker's
// final "/" at the lowest; ".mp3" included.
QString fileNameOf(QStringView link, const PrefixRule& rule)
{
    const qsizetype lowest = rule.marker.size() - 1;
    qsizetype start = link.size();
    while (start - 1 >= lowest && start - 1 >= 0) {
        const QChar c = link[start - 1];
        if (rule.stopCharacters.contains(c) && link.size() - start > rule.stopAfter)
            break;
        --start;
    }
    return link.mid(start).toString();
}

// One pass over the page: each marker up to the next ".mp3" is a link, moved
// on to the last marker before that ".mp3" (an image address under the same
// prefix may stand in between); each address is added once.
void scanLinks(StationFrame& frame, const QString& text, const PrefixRule& rule)
{
    const QString mp3 = QStringLiteral(".mp3");
    const QStringView page(text);
    qsizetype pos = 0;
    while (pos < text.size() && !frame.isFull()) {
        qsizetype start = text.indexOf(rule.marker, pos);
        if (start < 0)
            return;
        const qsizetype dot = text.indexOf(mp3, start);
        if (dot < 0)
            return;
        const qsizetype end = dot + mp3.size();
        pos = end;
        for (;;) {
            const qsizetype again = page.mid(start, end - start).indexOf(rule.marker, 4);
            if (again < 0)
                break;
            start += again;
        }
        const QStringView link = page.mid(start, end - start);
        const QString address = link.toString();
        if (frame.hasAddress(address))
            continue;
        QString key = dropLast(fileNameOf(link, rule), 4);
        if (!rule.leadingToDrop.isEmpty() && key.startsWith(rule.leadingToDrop))
            key = key.mid(rule.leadingToDrop.size());
        frame.add(key, address);
    }
}

QString marker(const NetworkConfig& net, const char* hostKey, const QString& path)
{
    return QStringLiteral("http://") + net.host(QString::fromLatin1(hostKey)) + path;
}

}  // namespace

// Vocxoj el Japanio: the blog page's files on the blog service's two file
// servers; the key is the file name.
QStringList pagesVej(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("vej")) + QStringLiteral("/")};
}

void makeListVej(ScrapeContext& context)
{
    StationFrame frame(context, true);
    const QString text = frame.fetch(pagesVej(context.net).first());
    const QString fileServer = marker(context.net, "blog_files1", QStringLiteral("/getfile/"));
    const QString fileStore = marker(context.net, "blog_main", QStringLiteral("/getfile/"))
        + context.net.host(QStringLiteral("blog_store")) + QLatin1Char('/');
    const QString slash = QStringLiteral("/");
    scanLinks(frame, text, {fileServer, slash, 0, {}});
    scanLinks(frame, text, {fileStore, slash, 0, {}});
}

// Radio Cxerizo: files in the podcast folder; the key is the file name
// without a leading "radiocxerizo". A "/" among the name's last five
// characters does not end it.
QStringList pagesCxerizo(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("cxerizo")) + QStringLiteral("/podkasto/radiocxerizo.htm")};
}

void makeListCxerizo(ScrapeContext& context)
{
    StationFrame frame(context, true);
    const QString text = frame.fetch(pagesCxerizo(context.net).first());
    scanLinks(frame, text,
              {marker(context.net, "cxerizo", QStringLiteral("/podkasto/")), QStringLiteral("/"), 5,
               QStringLiteral("radiocxerizo")});
}

// Radio Cxerizo Eduka: files in the second podcast folder; the key is the
// tail of the file name after its last "_" or "/" (not counting one among
// the last five characters).
QStringList pagesEduka(const NetworkConfig& net)
{
    return {net.http(QStringLiteral("cxerizo")) + QStringLiteral("/podkasto2/radiocxerizoeduka.htm")};
}

void makeListEduka(ScrapeContext& context)
{
    StationFrame frame(context, true);
    const QString text = frame.fetch(pagesEduka(context.net).first());
    scanLinks(frame, text,
              {marker(context.net, "cxerizo", QStringLiteral("/podkasto2/")), QStringLiteral("_/"), 5, {}});
}

}  // namespace tolvanir
