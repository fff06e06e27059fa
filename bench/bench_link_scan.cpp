// SPDX-License-Identifier: GPL-3.0-or-later
// Scans generated pages full of links and prints the times, to show that
// scanning grows linearly with the page size; then runs every station's
// scraper over a dense 10 MB page made for it (by scraper family) beside the
// bare ".mp3" link scan over the same page, with a download folder holding
// a few hundred saved files.
//
//   bench_link_scan [MB] [--repeats]   the dense pages' size, 10 by default;
//                                      --repeats: pages naming five broadcasts
//                                      over and over, so that no list fills
#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/mp3_links.h"
#include "lists/page_source.h"
#include "lists/station_scraper.h"
#include "lists/station_table.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace tolvanir;

namespace {

QString generatedPage(qsizetype bytes)
{
    QString page;
    page.reserve(bytes + 200);
    page += QStringLiteral("<html><body>\n");
    for (int i = 0; page.size() < bytes; ++i) {
        page += QStringLiteral("<p>Elsendo %1 <a href=\"http://zzz.example/audio/2013-%1_elsendo.mp3\">elŝutu</a>"
                               " <img src='http://zzz.example/img/%1.jpg'> kaj iom da teksto por plenigi.</p>\n")
                    .arg(i);
    }
    return page;
}

// One line of a dense page per station (hosts as configured): %1 is a
// running number of ten digits, %2, %3, %4, %5 and %6 a running date written
// yyyy-mm-dd, dd-mm-yyyy, dd-mm-yy, yyyy.m.d and yymmdd.
const char* const kDenseLines[kStationCount] = {
    "<a href=\"mms://media.example/esperanto/elsendo_%1.mp3\">%1</a> <p>teksto</p>",
    "<item><enclosure url=\"http://{feed_proxy}/~r/retradio/~5/a/pola_radio_%3.mp3\"/></item>",
    "<p><a href=\"http://zzz.example/audio/%2_elsendo.mp3\">%1</a> teksto</p>",
    "<p><a href=\"http://boanova.example/audio/falamundo-%2.mp3\">%1</a></p>",
    "<li><a href=\"elsendo.php?d=%2\">%2</a> <a href=\"http://x.example/%1.mp3\">x</a></li>",
    "<a href=\"http://{kubo}/eo/audio/mp3/Esperanto-%4.mp3\">%4</a> <p>teksto</p>",
    "<a href='http://esret.example/getfile/files/2013/elsendo-%1.mp3'>%1</a>",
    "<a href=\"/p/%1\">Programo (%5)</a><audio src=\"http://verda.example/sonoj/%1.mp3\"></audio>",
    "<item><enclosure url=\"http://vento.example/podkasto/VV_%6_kunveno.mp3\"/></item>",
    "<div><a href=\"http://esp.example/podkasto/elsendo-%1.mp3\">%1</a></div>",
    "<p><a href=\"http://aktiva.example/elsendo-%1.mp3\">%1</a></p>",
    "<a href=\"http://{blog_files1}/getfile/x/elsendo-%1.mp3\">%1</a> <img src=\"http://{blog_files1}/getfile/x/%1.jpg\">",
    "<a href=\"http://{cxerizo}/podkasto/radiocxerizo-%1.mp3\">%1</a>",
    "<a href=\"http://{cxerizo}/podkasto2/eduka_2013_%1.mp3\">%1</a>",
};

const char* familyName(ScraperFamily family)
{
    switch (family) {
    case ScraperFamily::LinkExtractor:
        return "link extractor";
    case ScraperFamily::DelimitedLink:
        return "delimited";
    case ScraperFamily::FixedPrefix:
        return "fixed prefix";
    case ScraperFamily::DateDriven:
        return "date-driven";
    }
    return "";
}

// With `repeats`, every line names the same few broadcasts, so that no list
// ever fills and every link goes through the duplicate tests.
QString densePage(int station, qsizetype bytes, const NetworkConfig& net, bool repeats)
{
    QString line = QString::fromUtf8(kDenseLines[station]);
    for (const QString& key : NetworkConfig::keys())
        line.replace(QLatin1Char('{') + key + QLatin1Char('}'), net.host(key));
    QString page;
    page.reserve(bytes + 400);
    page += QStringLiteral("<html><body>\n");
    for (int lineNumber = 0; page.size() < bytes; ++lineNumber) {
        const int i = repeats ? lineNumber % 5 : lineNumber;
        const QDate date = QDate(1990, 1, 1).addDays(i % 20000);
        page += QString(line)
                    .replace(QStringLiteral("%1"), QString::number(i).rightJustified(10, QLatin1Char('0')))
                    .replace(QStringLiteral("%2"), date.toString(QStringLiteral("yyyy-MM-dd")))
                    .replace(QStringLiteral("%3"), date.toString(QStringLiteral("dd-MM-yyyy")))
                    .replace(QStringLiteral("%4"), date.toString(QStringLiteral("dd-MM-yy")))
                    .replace(QStringLiteral("%5"), date.toString(QStringLiteral("yyyy.M.d")))
                    .replace(QStringLiteral("%6"), date.toString(QStringLiteral("yyMMdd")))
            + QLatin1Char('\n');
    }
    return page + QStringLiteral("</body></html>\n");
}

class OnePage : public PageSource {
public:
    explicit OnePage(QString text) : m_text(std::move(text)) {}
    FetchedPage page(const QString& url) override
    {
        return {m_first ? (m_first = false, m_text) : QString(), url};
    }

private:
    QString m_text;
    bool m_first = true;
};

double scanMs(const QString& page, int& links)
{
    QElapsedTimer timer;
    timer.start();
    links = 0;
    qsizetype pos = 0;
    while (pos < page.size()) {
        if (!nextMp3Link(page, pos).link.isEmpty())
            ++links;
    }
    return timer.nsecsElapsed() / 1e6;
}

double scraperMs(int station, const QString& page, const QString& folder, const NetworkConfig& net, int& entries)
{
    BroadcastLists lists;
    OnePage pages(page);
    ScrapeContext context{lists[station], pages, net, folder};
    QElapsedTimer timer;
    timer.start();
    stationRow(station).scrape(context);
    const double ms = timer.nsecsElapsed() / 1e6;
    entries = lists[station].count();
    return ms;
}

// The fastest of three runs.
template <class Run>
double best(Run run)
{
    double out = run();
    for (int i = 0; i < 2; ++i)
        out = std::min(out, run());
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool repeats = args.contains(QStringLiteral("--repeats"));
    qsizetype denseMb = 10;
    for (const QString& arg : args) {
        if (arg.toLongLong() > 0)
            denseMb = arg.toLongLong();
    }

    std::printf("%-8s %10s %12s %14s\n", "page", "links", "scan ms", "3ZZZ ms");
    QTemporaryDir empty;
    const NetworkConfig net;
    for (qsizetype mb : {1, 10}) {
        const QString page = generatedPage(mb * 1024 * 1024);
        int links = 0;
        int entries = 0;
        const double scan = best([&] { return scanMs(page, links); });
        const double scraper = best([&] { return scraperMs(2, page, empty.path(), net, entries); });
        std::printf("%-8s %10d %12.1f %14.1f\n", qPrintable(QStringLiteral("%1 MB").arg(mb)), links, scan, scraper);
    }

    // A download folder with 300 saved files, some of which the pages name.
    QTemporaryDir folder;
    for (int i = 0; i < 300; ++i) {
        QFile(folder.filePath(QStringLiteral("esp-elsendo-%1.mp3").arg(i * 7, 10, 10, QLatin1Char('0'))))
            .open(QIODevice::WriteOnly);
    }
    std::printf("\nevery station over a dense %lld MB page of its own%s (fastest of three runs)\n",
                static_cast<long long>(denseMb), repeats ? ", five broadcasts named again and again" : "");
    std::printf("%-8s %-15s %9s %8s %11s %11s %7s\n", "station", "family", "links", "entries", "scan ms", "scraper ms",
                "ratio");
    for (int station = 0; station < kStationCount; ++station) {
        const QString page = densePage(station, denseMb * 1024 * 1024, net, repeats);
        int links = 0;
        int entries = 0;
        const double scan = best([&] { return scanMs(page, links); });
        const double scraper = best([&] { return scraperMs(station, page, folder.path(), net, entries); });
        std::printf("%-8d %-15s %9d %8d %11.1f %11.1f %7.2f\n", station, familyName(stationRow(station).family), links, entries, scan,
                    scraper, scraper / scan);
    }
    return 0;
}
