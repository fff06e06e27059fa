// Scans generated pages of 1 MB and 10 MB full of links and prints the times,
// to show that scanning grows linearly with the page size.
#include "core/network_config.h"
#include "lists/date_list.h"
#include "lists/mp3_links.h"
#include "lists/page_source.h"
#include "lists/station_scraper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

double scraperMs(const QString& page)
{
    QTemporaryDir folder;
    DateList list(2, 201);
    OnePage pages(page);
    const NetworkConfig net;
    ScrapeContext context{list, pages, net, folder.path()};
    QElapsedTimer timer;
    timer.start();
    stationScraper(2).run(context);
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%-8s %10s %12s %14s\n", "page", "links", "scan ms", "scraper ms");
    for (qsizetype mb : {1, 10}) {
        const QString page = generatedPage(mb * 1024 * 1024);
        int links = 0;
        const double scan = scanMs(page, links);
        const double scraper = scraperMs(page);
        std::printf("%-8s %10d %12.1f %14.1f\n", qPrintable(QStringLiteral("%1 MB").arg(mb)), links, scan, scraper);
    }
    return 0;
}
