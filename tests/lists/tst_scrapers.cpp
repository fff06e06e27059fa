#include "core/station_table.h"
#include "lists/date_list.h"
#include "lists/make_lists.h"
#include "lists/station_scraper.h"
#include "support/fixture_pages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::FixturePages;
using tolvanir::test::fixtureText;

namespace {

// Serves the fixtures, in the order of the station's pages ("" leaves a page
// failing), and the given files in a download folder.
struct Scene {
    Scene(int station, const QStringList& fixtures, const QStringList& savedFiles)
        : net(test::unreachableHosts())
    {
        const QStringList urls = stationScraper(station).pageUrls(net);
        for (qsizetype i = 0; i < urls.size() && i < fixtures.size(); ++i) {
            if (!fixtures[i].isEmpty())
                pages.set(urls[i], fixtureText("pages/" + fixtures[i]));
        }
        for (const QString& name : savedFiles) {
            QFile f(folder.filePath(name));
            f.open(QIODevice::WriteOnly);
        }
    }

    void run(int station)
    {
        ScrapeContext context{lists[station], pages, net, folder.path()};
        stationScraper(station).run(context);
    }

    QStringList entries(int station) const
    {
        QStringList out;
        for (int i = 0; i < lists[station].count(); ++i)
            out.append(lists[station].text(i) + QLatin1Char('\t') + lists[station].url(i));
        return out;
    }

    NetworkConfig net;
    FixturePages pages;
    QTemporaryDir folder;
    BroadcastLists lists;
};

}  // namespace

class TestScrapers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void station_data();
    void station();
    void failedPageAddsNothing();
    void capacityNeverExceeded();
    void pagesDeclaredUpFront();
};

void TestScrapers::station_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("3zzz") << 2 << QStringList{"zzz-1.html", "zzz-2.html", "zzz-3.html"}
                          << QStringList{"3zzz-2013-02-22.mp3"}
                          << QStringList{"2013-03-01\thttp://zzz.example/audio/2013-03-01_elsendo.mp3",
                                         "ep5.mp3\thttp://zzz.example/a/ep5.mp3",
                                         "2013-02-22*\thttp://zzz.example/audio/2013-02-22_kunveno.mp3"};
    QTest::newRow("3zzz without links on its first page") << 2 << QStringList{"zzz-3.html", "", ""} << QStringList{}
                                                          << QStringList{};
    QTest::newRow("boa nova") << 3 << QStringList{"boanova.html"} << QStringList{"boanova-2013-03-10.mp3"}
                              << QStringList{"2013-02-24\thttp://boanova.example/audio/falamundo-2013-02-24.mp3",
                                             "marto.mp3\thttp://boanova.example/audio/falamundo-marto.mp3",
                                             "2013-03-1\thttp://boanova.example/audio/falamundo-2013-03-1*.mp3",
                                             "2013-03-10*\thttp://boanova.example/audio/falamundo-2013-03-10.mp3"};
    QTest::newRow("varsovia vento") << 8 << QStringList{"vento.xml"} << QStringList{"vento-2013-03-01.mp3"}
                                    << QStringList{"2013-02-24\thttp://vento.example/podkasto/VV_130224_kunveno.mp3",
                                                   "2013-03-01*\thttp://vento.example/podkasto/130301_novajxoj.mp3"};
    QTest::newRow("radio esperanto") << 9 << QStringList{"esp.html"} << QStringList{"esp-la-ondo-12.mp3"}
                                     << QStringList{"elsendo-0412\t/podkasto/elsendo-0412.mp3",
                                                    "la-ondo-12*\thttp://esp.example/podkasto/la-ondo-12.mp3"};
    QTest::newRow("radio aktiva") << 10 << QStringList{"aktiva.html"} << QStringList{"aktiva-ra130224.mp3"}
                                  << QStringList{"2013-02-24-1\thttp://spegulo.example/elsendo-2013-02-24-1.mp3",
                                                 "ra130224*\thttp://aktiva.example/ra130224.mp3",
                                                 "elsendo-marto\thttp://aktiva.example/elsendo-marto.mp3",
                                                 "abcdefghijkl\thttp://aktiva.example/x-abcdefghijkl.mp3"};
}

void TestScrapers::station()
{
    QFETCH(int, station);
    QFETCH(QStringList, fixtures);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, expected);
    Scene scene(station, fixtures, saved);
    scene.run(station);
    QCOMPARE(scene.entries(station), expected);
    QCOMPARE(scene.pages.asked, stationScraper(station).pageUrls(scene.net));
    for (int other = 0; other < kStationCount; ++other) {
        if (other != station)
            QCOMPARE(scene.lists[other].count(), 0);
    }
}

void TestScrapers::failedPageAddsNothing()
{
    // Only Varsovia Vento's feed answers; every other page fails.
    Scene scene(8, {"vento.xml"}, {});
    makeListSB(scene.lists, scene.pages, scene.net, scene.folder.path());
    for (int s = 0; s < kStationCount; ++s)
        QCOMPARE(scene.lists[s].count(), s == 8 ? 2 : 0);
    QVERIFY(!scene.pages.failed.isEmpty());
}

void TestScrapers::capacityNeverExceeded()
{
    QString page;
    for (int i = 0; i < 500; ++i)
        page += QStringLiteral("<a href=\"http://zzz.example/audio/%1_x.mp3\">%1</a>\n").arg(i, 10, 10, QChar('0'));
    Scene scene(2, {}, {});
    const QStringList urls = stationScraper(2).pageUrls(scene.net);
    scene.pages.set(urls[0], page);
    scene.run(2);
    QCOMPARE(scene.lists[2].count(), stationCapacity(2));
    QCOMPARE(scene.lists[2].text(200), QString("0000000200"));
}

void TestScrapers::pagesDeclaredUpFront()
{
    const NetworkConfig net = test::unreachableHosts();
    QCOMPARE(stationScraper(2).pageUrls(net),
             (QStringList{net.http("zzz_pages") + "/3ZZZradio/", net.http("zzz_pages") + "/3ZZZradio/page/2/",
                          net.http("zzz_pages") + "/3ZZZradio/page/3/"}));
    QCOMPARE(stationScraper(3).pageUrls(net), QStringList{net.http("boanova") + "/"});
    QCOMPARE(stationScraper(8).pageUrls(net), QStringList{net.http("feeds") + "/VarsoviaVentoPodkasto"});
    QCOMPARE(stationScraper(9).pageUrls(net), QStringList{net.http("esp") + "/"});
    QCOMPARE(stationScraper(10).pageUrls(net), QStringList{net.http("aktiva_partner") + "/eo/radioaktiva"});
}

QTEST_GUILESS_MAIN(TestScrapers)
#include "tst_scrapers.moc"
