// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/date_list.h"
#include "lists/make_lists.h"
#include "lists/saved_files.h"
#include "lists/station_scraper.h"
#include "lists/station_table.h"
#include "support/fixture_pages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::FixturePages;
using tolvanir::test::fixtureText;
using tolvanir::test::withHosts;

namespace {

// Serves the fixtures, in the order of the station's pages ("" leaves a page
// failing), and the given files in a download folder.
struct Scene {
    // Pairs each fixture with the page address at the same index of the station's declared pages,
    // so the first fixture answers the first page. Then creates one empty file per saved name in a
    // fresh temporary folder. Both the fixtures and the saved names must be given in the order the
    // station declares its pages.
    Scene(int station, const QStringList& fixtures, const QStringList& savedFiles)
        : net(test::unreachableHosts())
    {
        const QStringList urls = stationRow(station).pageUrls(net);
        // Stops at the shorter list, so with fewer fixtures than pages the remaining pages are
        // never set and fail; extra fixtures are ignored.
        for (qsizetype i = 0; i < urls.size() && i < fixtures.size(); ++i) {
            // Fixture text goes through withHosts with the same net that station() later applies
            // to the expected rows, so placeholders such as {host:kubo} resolve the same way on
            // both sides.
            if (!fixtures[i].isEmpty())
                pages.set(urls[i], withHosts(fixtureText("pages/" + fixtures[i]), net));
        }
        for (const QString& name : savedFiles) {
            // The file is opened for writing and then closed by the destructor, so it exists but
            // is left empty.
            QFile f(folder.filePath(name));
            f.open(QIODevice::WriteOnly);
        }
    }

    // Builds the context from this scene's own list, pages, network config and folder, then hands
    // it to the station's row. Results stay in the members, so callers inspect them after the
    // call.
    void run(int station)
    {
        ScrapeContext context{lists[station], pages, net, folder.path()};
        stationRow(station).scrape(context);
    }

    // Renders each entry as its text, a tab and its address, the same shape as the expected rows
    // in station_data.
    QStringList entries(int station) const
    {
        QStringList out;
        for (int i = 0; i < lists[station].count(); ++i)
            out.append(lists[station].text(i) + QLatin1Char('\t') + lists[station].url(i));
        return out;
    }

    // Not const: vejAddressFoundByBothScans changes a host after construction and before run().
    NetworkConfig net;
    // Besides serving pages, it records which addresses were asked and which failed; the tests
    // read both.
    FixturePages pages;
    // Removed with its contents when the scene is destroyed, so saved files never leak between
    // rows.
    QTemporaryDir folder;
    // One list per station, indexed by the same station number that stationRow takes.
    BroadcastLists lists;
};

}  // namespace

// Each slot ending in _data supplies the rows for the Qt Test slot of the same name without the
// suffix.
class TestScrapers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void station_data();
    void station();
    void failedPageAddsNothing();
    void nothingDoneOnAFilledList_data();
    void nothingDoneOnAFilledList();
    void capacityNeverExceeded_data();
    void capacityNeverExceeded();
    void criMmsAtStartOfRemainingText();
    void savedUnderACutName();
    void vejAddressFoundByBothScans();
    void pagesDeclaredUpFront();
    void entriesRememberTheFinalAddress();
};

// In each row, fixtures follow the station's page order, and an empty string leaves that page
// failing. Saved names take the form prefix, hyphen, entry name, ".mp3". The expected entries use
// {host:...} placeholders that station() resolves.
void TestScrapers::station_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("expected");

    // The saved file 3zzz-2013-02-22.mp3 is why the 2013-02-22 entry carries a trailing "*" while
    // the others do not.
    QTest::newRow("3zzz") << 2 << QStringList{"zzz-1.html", "zzz-2.html", "zzz-3.html"}
                          << QStringList{"3zzz-2013-02-22.mp3"}
                          << QStringList{"2013-03-01\thttp://zzz.example/audio/2013-03-01_elsendo.mp3",
                                         "ep5.mp3\thttp://zzz.example/a/ep5.mp3",
                                         "2013-02-22*\thttp://zzz.example/audio/2013-02-22_kunveno.mp3"};
    // Nothing is expected, yet station() still requires all three pages to have been asked, so the
    // scraper must not stop after a linkless first page.
    QTest::newRow("3zzz without links on its first page") << 2 << QStringList{"zzz-3.html", "", ""} << QStringList{}
                                                          << QStringList{};
    // The saved name ends in 2013-03-10, so only that entry is starred. The 2013-03-1 entry stays
    // plain, which shows the match is on the whole name, not on a prefix.
    QTest::newRow("boa nova") << 3 << QStringList{"boanova.html"} << QStringList{"boanova-2013-03-10.mp3"}
                              << QStringList{"2013-02-24\thttp://boanova.example/audio/falamundo-2013-02-24.mp3",
                                             "marto.mp3\thttp://boanova.example/audio/falamundo-marto.mp3",
                                             "2013-03-1\thttp://boanova.example/audio/falamundo-2013-03-1*.mp3",
                                             "2013-03-10*\thttp://boanova.example/audio/falamundo-2013-03-10.mp3"};
    QTest::newRow("varsovia vento") << 8 << QStringList{"vento.xml"} << QStringList{"vento-2013-03-01.mp3"}
                                    << QStringList{"2013-02-24\thttp://vento.example/podkasto/VV_130224_kunveno.mp3",
                                                   "2013-03-01*\thttp://vento.example/podkasto/130301_novajxoj.mp3"};
    // The first address is kept relative, exactly as it appears on the page.
    QTest::newRow("radio esperanto") << 9 << QStringList{"esp.html"} << QStringList{"esp-la-ondo-12.mp3"}
                                     << QStringList{"elsendo-0412\t/podkasto/elsendo-0412.mp3",
                                                    "la-ondo-12*\thttp://esp.example/podkasto/la-ondo-12.mp3"};
    // Entries may point to another host (spegulo.example) than the page's own.
    QTest::newRow("radio aktiva") << 10 << QStringList{"aktiva.html"} << QStringList{"aktiva-ra130224.mp3"}
                                  << QStringList{"2013-02-24-1\thttp://spegulo.example/elsendo-2013-02-24-1.mp3",
                                                 "ra130224*\thttp://aktiva.example/ra130224.mp3",
                                                 "elsendo-marto\thttp://aktiva.example/elsendo-marto.mp3",
                                                 "abcdefghijkl\thttp://aktiva.example/x-abcdefghijkl.mp3"};

    // Entries from both pages are gathered in page order. A name with dots, elsendo.0303.a, is
    // kept whole.
    QTest::newRow("china radio international")
        << 0 << QStringList{"cri-info.html", "cri-music.html"} << QStringList{"china-elsendo_0301.mp3"}
        << QStringList{"elsendo_0301*\tmms://media.example/esperanto/elsendo_0301.mp3",
                       "elsendo_0302\tmms://media.example/esperanto/elsendo_0302.mp3",
                       "elsendo.0303.a\tmms://media.example/esperanto/elsendo.0303.a.mp3",
                       "kanto_01\tmms://media.example/muziko/kanto_01.mp3"};
    // Entries of the second page still arrive when the first page fails. With no saved files, no
    // entry is starred.
    QTest::newRow("china radio international, first page failing")
        << 0 << QStringList{"", "cri-music.html"} << QStringList{}
        << QStringList{"elsendo_0301\tmms://media.example/esperanto/elsendo_0301.mp3",
                       "kanto_01\tmms://media.example/muziko/kanto_01.mp3"};
    // The text is the address's dd-mm-yyyy date rewritten as yyyy-mm-dd with a bracketed day mark.
    // The same enclosure listed twice gives two entries, both starred.
    QTest::newRow("polish radio")
        << 1 << QStringList{"pola.xml"} << QStringList{"pola-2013-03-12.mp3"}
        << QStringList{"2013-03-12(火)*\thttp://{host:feed_proxy}/~r/retradio/~5/x7Yq/pola_radio_12-03-2013.mp3",
                       "2013-03-10(日)\thttp://{host:feed_proxy}/~r/retradio/~5/q4Rt/pola_radio_10-03-2013.mp3",
                       "2013-03-12(火)*\thttp://{host:feed_proxy}/~r/retradio/~5/x7Yq/pola_radio_12-03-2013.mp3"};
    // This feed's enclosures are not under the feed_proxy host, so none is taken.
    QTest::newRow("polish radio, feed without the proxy") << 1 << QStringList{"vento.xml"} << QStringList{}
                                                          << QStringList{};
    // The date comes from the yymmdd file name: rv131231 gives 2013-12-31.
    QTest::newRow("vatican radio")
        << 4 << QStringList{"vatikana.html"} << QStringList{"vatikana-2013-02-27.mp3"}
        << QStringList{"2013-02-27(水)*\thttp://{host:vatican_audio}/2013/0227/rv130227.mp3",
                       "2013-12-31(火)\thttp://{host:vatican_audio}/2013/1231/rv131231.mp3"};
    // The dd-mm-yy name Esperanto-10-02-13 gives 2013-02-10. Its repeat is kept as a second
    // starred entry.
    QTest::newRow("radio habana cuba")
        << 5 << QStringList{"kubo.html"} << QStringList{"kubo-2013-02-10.mp3"}
        << QStringList{"2013-02-10*\thttp://{host:kubo}/eo/audio/mp3/Esperanto-10-02-13.mp3",
                       "2013-02-10*\thttp://{host:kubo}/eo/audio/mp3/Esperanto-10-02-13.mp3",
                       "2013-03-03\thttp://{host:kubo}/eo/audio/mp3/Esperanto-03-03-13.mp3",
                       "20to-ra-sp\thttp://{host:kubo}/eo/audio/mp3/Esperanto-1-3"};
    // The player address with a file= parameter is kept whole as the entry's address. The same
    // name reached by two addresses gives two entries.
    QTest::newRow("esp retradio")
        << 6 << QStringList{"esret.html"} << QStringList{"esret-elsendo-0302.mp3"}
        << QStringList{"elsendo-0301\thttp://esret.example/player.swf?file="
                       "http://esret.example/getfile/files/2013/03/elsendo-0301.mp3",
                       "elsendo-0302*\thttp://esret.example/getfile/files/2013/03/elsendo-0302.mp3",
                       "elsendo-0301\thttp://esret.example/arkivo/elsendo-0301.mp3",
                       "la.novajxoj.2013\thttp://esret.example/getfile/files/2013/03/la.novajxoj.2013.mp3"};
    QTest::newRow("radio verda")
        << 7 << QStringList{"verda-1.html", "verda-2.html", "verda-3.html"} << QStringList{"verda-2013-02-24.mp3"}
        << QStringList{"2013-02-24*\thttp://verda.example/sonoj/kafejo-24.mp3",
                       "2013-11-05\thttp://verda.example/sonoj/intervjuo-5.mp3",
                       "2013-03-10\thttp://verda.example/sonoj/muziko-10.mp3",
                       "2013-03-17\thttp://verda.example/sonoj/kulturo-17.mp3",
                       "\thttp://verda.example/sonoj/sen-dato.mp3"};
    // Pins down the exact pairing of names and addresses when the middle page is missing. The
    // starred entries follow from the saved name verda-.mp3.
    QTest::newRow("radio verda, middle page failing")
        << 7 << QStringList{"verda-1.html", "", "verda-3.html"} << QStringList{"verda-.mp3"}
        << QStringList{"2013-02-24\thttp://verda.example/sonoj/kafejo-24.mp3",
                       "2013-11-05\thttp://verda.example/sonoj/intervjuo-5.mp3",
                       "2013-03-17\thttp://verda.example/sonoj/muziko-10.mp3",
                       "*\thttp://verda.example/sonoj/kulturo-17.mp3",
                       "*\thttp://verda.example/sonoj/sen-dato.mp3"};
    // Covers both address shapes: one under blog_files1, the other under
    // blog_main/getfile/blog_store.
    QTest::newRow("vocxoj el japanio")
        << 11 << QStringList{"vej.html"} << QStringList{"vej-elsendo-marto.mp3"}
        << QStringList{"elsendo-marto*\thttp://{host:blog_files1}/getfile/def456/elsendo-marto.mp3",
                       "elsendo-aprilo\thttp://{host:blog_main}/getfile/{host:blog_store}/article/elsendo-aprilo.mp3"};
    // The saved name cxerizo--elsendo3.mp3 is prefix "cxerizo", a hyphen, then the name
    // "-elsendo3", so that entry is starred.
    QTest::newRow("radio cxerizo")
        << 12 << QStringList{"cxerizo.html"} << QStringList{"cxerizo--elsendo3.mp3"}
        << QStringList{"-elsendo3*\thttp://{host:cxerizo}/podkasto/radiocxerizo-elsendo3.mp3",
                       "ab/c\thttp://{host:cxerizo}/podkasto/ab/c.mp3",
                       "\thttp://{host:cxerizo}/podkasto/radiocxerizo.mp3",
                       "kanto-printempa\thttp://{host:cxerizo}/podkasto/2013/kanto-printempa.mp3",
                       "/a\thttp://{host:cxerizo}/podkasto/a.mp3"};
    // eduka_2013_0301.mp3 yields the name 0301, while eduka_12.mp3 yields 12.
    QTest::newRow("radio cxerizo eduka")
        << 13 << QStringList{"eduka.html"} << QStringList{"eduka-0301.mp3"}
        << QStringList{"0301*\thttp://{host:cxerizo}/podkasto2/eduka_2013_0301.mp3",
                       "a_b\thttp://{host:cxerizo}/podkasto2/eduka_a_b.mp3",
                       "12\thttp://{host:cxerizo}/podkasto2/eduka_12.mp3",
                       "leciono-0302\thttp://{host:cxerizo}/podkasto2/2013/leciono-0302.mp3",
                       "/a\thttp://{host:cxerizo}/podkasto2/a.mp3"};
    // cxerizo.html links only under /podkasto/, not /podkasto2/, so this station takes nothing
    // from it.
    QTest::newRow("radio cxerizo eduka, page of the other folder") << 13 << QStringList{"cxerizo.html"}
                                                                   << QStringList{} << QStringList{};
}

void TestScrapers::station()
{
    QFETCH(int, station);
    QFETCH(QStringList, fixtures);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, expected);
    Scene scene(station, fixtures, saved);
    scene.run(station);
    // The expected rows carry host placeholders, so they are resolved against the scene's own
    // config before comparing.
    QCOMPARE(scene.entries(station), withHosts(expected, scene.net));
    // Requires every declared page to be asked once and in order, including pages whose fixture
    // was left empty.
    QCOMPARE(scene.pages.asked, stationRow(station).pageUrls(scene.net));
    // A station's scrape must leave every other station's list untouched.
    for (int other = 0; other < kStationCount; ++other) {
        if (other != station)
            QCOMPARE(scene.lists[other].count(), 0);
    }
}

void TestScrapers::failedPageAddsNothing()
{
    // Only Varsovia Vento's feed answers; every other page fails.
    Scene scene(8, {"vento.xml"}, {});
    // Runs every station over the same pages. Only the Varsovia Vento feed is set, and its two
    // entries match the station-8 row of station_data.
    makeListSB(scene.lists, scene.pages, scene.net, scene.folder.path());
    for (int s = 0; s < kStationCount; ++s)
        QCOMPARE(scene.lists[s].count(), s == 8 ? 2 : 0);
    // Shows the other stations did try their pages and saw them fail, rather than skipping them.
    QVERIFY(!scene.pages.failed.isEmpty());
}

// A station that finds entries already in its list (station 5: a count
// that is not 0) fetches nothing and adds nothing.
void TestScrapers::nothingDoneOnAFilledList_data()
{
    // Rows cover stations 0, 4 and 5, each with pages that would otherwise yield entries.
    QTest::addColumn<int>("station");
    QTest::addColumn<QStringList>("fixtures");
    QTest::newRow("china radio international") << 0 << QStringList{"cri-info.html", "cri-music.html"};
    QTest::newRow("vatican radio") << 4 << QStringList{"vatikana.html"};
    QTest::newRow("radio habana cuba") << 5 << QStringList{"kubo.html"};
}

void TestScrapers::nothingDoneOnAFilledList()
{
    QFETCH(int, station);
    QFETCH(QStringList, fixtures);
    Scene scene(station, fixtures, {});
    // append must report success here, or the later comparison would not be testing a filled list.
    QVERIFY(scene.lists[station].append("2013-01-01", "http://malnova.example/a.mp3"));
    scene.run(station);
    QCOMPARE(scene.entries(station), QStringList{"2013-01-01\thttp://malnova.example/a.mp3"});
    // No page may even be requested when the list already has entries.
    QVERIFY(scene.pages.asked.isEmpty());
}

// A generated first page offering more than a station can hold: the list
// fills up to its limit and the rest is ignored. In a line, %1 stands for a
// running number of ten digits, %2, %3, %4 and %5 for a running date written
// yyyy-mm-dd, dd-mm-yyyy, dd-mm-yy and yyyy.m.d.
void TestScrapers::capacityNeverExceeded_data()
{
    // For the station's first page: a line template, how many copies to write, how many entries to
    // expect, and the text of the last one.
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QString>("lastEntry");

    // 500 links yield 201 entries, indices 0 to 200, so the last text is 0000000200.
    QTest::newRow("3zzz") << 2 << "<a href=\"http://zzz.example/audio/%1_x.mp3\">%1</a>" << 500 << 201
                          << "0000000200";
    QTest::newRow("china radio international") << 0 << "<a href=\"mms://media.example/%1.mp3\">%1</a>" << 600
                                               << 501 << "0000000500";
    // 111 entries means i runs 0 to 110; 2013-01-01 plus 110 days is 2013-04-21, a Sunday.
    QTest::newRow("polish radio") << 1 << "<enclosure url=\"http://{host:feed_proxy}/~r/retradio/~5/a/p_%3.mp3\"/>"
                                  << 150 << 111 << "2013-04-21(日)";
    // 151 entries: 2013-01-01 plus 150 days is 2013-05-31.
    QTest::newRow("vatican radio") << 4 << "<a href=\"elsendo.php?d=%2\">%2</a>" << 200 << 151 << "2013-05-31(金)";
    // 201 entries: 2013-01-01 plus 200 days is 2013-07-20, read back from the dd-mm-yy name
    // 20-07-13.
    QTest::newRow("radio habana cuba") << 5 << "<a href=\"http://{host:kubo}/eo/audio/mp3/Esperanto-%4.mp3\">x</a>"
                                       << 300 << 201 << "2013-07-20";
    // 500 entries, indices 0 to 499, even though 600 links are offered.
    QTest::newRow("esp retradio stops at 500") << 6 << "<a href='http://esret.example/getfile/files/%1.mp3'>%1</a>"
                                               << 600 << 500 << "0000000499";
    // Double quotes and a path without /getfile/ still stop at the same 500.
    QTest::newRow("esp retradio, double quotes") << 6 << "<a href=\"http://esret.example/files/%1.mp3\">%1</a>"
                                                 << 501 << 500 << "0000000499";
    // 101 entries: i = 100 gives 2013.4.11, which is stored as 2013-04-11.
    QTest::newRow("radio verda") << 7
                                 << "<a href=\"/p/\">P (%5)</a><audio src=\"http://verda.example/%1.mp3\"></audio>"
                                 << 150 << 101 << "2013-04-11";
    QTest::newRow("vocxoj el japanio") << 11 << "<a href=\"http://{host:blog_files1}/getfile/x/%1.mp3\">%1</a>" << 150
                                       << 101 << "0000000100";
    QTest::newRow("radio cxerizo") << 12 << "<a href=\"http://{host:cxerizo}/podkasto/%1.mp3\">%1</a>" << 150 << 101
                                   << "0000000100";
    QTest::newRow("radio cxerizo eduka") << 13 << "<a href=\"http://{host:cxerizo}/podkasto2/%1.mp3\">%1</a>" << 150
                                         << 101 << "0000000100";
}

// Only the first declared page gets the generated text; any further pages stay unset and fail.
void TestScrapers::capacityNeverExceeded()
{
    QFETCH(int, station);
    QFETCH(QString, line);
    QFETCH(int, copies);
    QFETCH(int, expectedCount);
    QFETCH(QString, lastEntry);
    Scene scene(station, {}, {});
    QString page = QStringLiteral("<html><body>\n");
    for (int i = 0; i < copies; ++i) {
        // Every template row uses the same date, day i counted from 2013-01-01.
        const QDate date = QDate(2013, 1, 1).addDays(i);
        // The copy keeps the template intact, and replace swaps every occurrence, so a placeholder
        // may appear more than once in a line.
        page += QString(line)
                    .replace("%1", QString::number(i).rightJustified(10, QChar('0')))
                    .replace("%2", date.toString("yyyy-MM-dd"))
                    .replace("%3", date.toString("dd-MM-yyyy"))
                    .replace("%4", date.toString("dd-MM-yy"))
                    .replace("%5", date.toString("yyyy.M.d"))
            + QLatin1Char('\n');
    }
    page += QStringLiteral("</body></html>\n");
    scene.pages.set(stationRow(station).pageUrls(scene.net).first(), withHosts(page, scene.net));
    scene.run(station);
    QCOMPARE(scene.lists[station].count(), expectedCount);
    // Checks the result against the station's own limit, not just the number given in the row.
    QVERIFY(scene.lists[station].count() <= stationCapacity(station));
    // The last stored entry sits at index expectedCount - 1, so each row must expect at least one
    // entry.
    QCOMPARE(scene.lists[station].text(expectedCount - 1), lastEntry);
}

// An "mms" with nothing of the remaining text before it (the page's very
// start, or right after the delimiter that closed the previous link) has no
// delimiter and is passed by.
void TestScrapers::criMmsAtStartOfRemainingText()
{
    Scene scene(0, {}, {});
    const QStringList urls = stationRow(0).pageUrls(scene.net);
    // Set without withHosts, since the text has no host placeholders. The addresses a and d are
    // the two that must be passed by.
    scene.pages.set(urls[0], "mms://media.example/a.mp3\" <a href=\"mms://media.example/b.mp3\">b</a>\n"
                             "<a href=\"mms://media.example/c.mp3\"mms://media.example/d.mp3\">c</a>\n");
    scene.run(0);
    QCOMPARE(scene.entries(0), (QStringList{"b\tmms://media.example/b.mp3", "c\tmms://media.example/c.mp3"}));
}

// A broadcast whose name was cut to fit in a file name is found saved under
// that cut name when the list is built.
void TestScrapers::savedUnderACutName()
{
    // Long names force the cut. Only title has a saved file, under the cut name savedFileName
    // returns; other has none and stays unstarred.
    const QString title = QString("世界のエスペラント放送を聞く").repeated(8);
    const QString other = QString("エスペラントの歌").repeated(12);
    Scene scene(9, {}, {savedFileName(9, title)});
    scene.pages.set(stationRow(9).pageUrls(scene.net).first(),
                    "<div class=\"epizodo\"><a href=\"http://esp.example/podkasto/" + title + ".mp3\">1</a></div>\n"
                    "<div class=\"epizodo\"><a href=\"http://esp.example/podkasto/" + other + ".mp3\">2</a></div>\n");
    scene.run(9);
    // The entry keeps the full title as its text even though the saved file carries only the cut
    // name.
    QCOMPARE(scene.entries(9), (QStringList{title + "*\thttp://esp.example/podkasto/" + title + ".mp3",
                                            other + "\thttp://esp.example/podkasto/" + other + ".mp3"}));
}

// With the blog's main host serving as its first file server too, an
// address under marker B also starts with marker A: both scans meet it, and
// it gives one entry.
void TestScrapers::vejAddressFoundByBothScans()
{
    Scene scene(11, {}, {});
    // Makes blog_main resolve to the same host as blog_files1, so one address fits both markers.
    scene.net.setHost("blog_main", scene.net.host("blog_files1"));
    scene.pages.set(stationRow(11).pageUrls(scene.net).first(),
                    withHosts("<a href=\"http://{host:blog_main}/getfile/{host:blog_store}/elsendo.mp3\">x</a>\n"
                              "<a href=\"http://{host:blog_main}/getfile/{host:blog_store}/alia.mp3\">y</a>\n",
                              scene.net));
    scene.run(11);
    // Built after setHost, so it uses the changed host value.
    const QString folder = "http://" + scene.net.host("blog_main") + "/getfile/" + scene.net.host("blog_store") + "/";
    QCOMPARE(scene.entries(11), (QStringList{"elsendo\t" + folder + "elsendo.mp3", "alia\t" + folder + "alia.mp3"}));
}

void TestScrapers::pagesDeclaredUpFront()
{
    const NetworkConfig net = test::unreachableHosts();
    // Each address is built from net.http with a host key, so tests never depend on real hosts.
    QCOMPARE(stationRow(2).pageUrls(net),
             (QStringList{net.http("zzz_pages") + "/3ZZZradio/", net.http("zzz_pages") + "/3ZZZradio/page/2/",
                          net.http("zzz_pages") + "/3ZZZradio/page/3/"}));
    QCOMPARE(stationRow(3).pageUrls(net), QStringList{net.http("boanova") + "/"});
    QCOMPARE(stationRow(8).pageUrls(net), QStringList{net.http("feeds") + "/VarsoviaVentoPodkasto"});
    QCOMPARE(stationRow(9).pageUrls(net), QStringList{net.http("esp") + "/"});
    QCOMPARE(stationRow(10).pageUrls(net), QStringList{net.http("aktiva_partner") + "/eo/radioaktiva"});
    QCOMPARE(stationRow(0).pageUrls(net),
             (QStringList{net.http("cri") + "/radio/info.htm", net.http("cri") + "/radio/music.htm"}));
    QCOMPARE(stationRow(1).pageUrls(net), QStringList{net.http("feeds") + "/retradio"});
    QCOMPARE(stationRow(4).pageUrls(net), QStringList{net.http("vatican") + "/index.php"});
    QCOMPARE(stationRow(5).pageUrls(net), QStringList{net.http("kubo") + "/eo/sono.html"});
    QCOMPARE(stationRow(6).pageUrls(net), QStringList{net.http("esret") + "/"});
    QCOMPARE(stationRow(7).pageUrls(net),
             (QStringList{net.http("verda") + "/", net.http("verda") + "/programoj/?currentPage=2",
                          net.http("verda") + "/programoj/?currentPage=3"}));
    QCOMPARE(stationRow(11).pageUrls(net), QStringList{net.http("vej") + "/"});
    QCOMPARE(stationRow(12).pageUrls(net), QStringList{net.http("cxerizo") + "/podkasto/radiocxerizo.htm"});
    QCOMPARE(stationRow(13).pageUrls(net), QStringList{net.http("cxerizo") + "/podkasto2/radiocxerizoeduka.htm"});
    // Every station declares at least one page, which the .first() calls in the other tests rely
    // on.
    for (int s = 0; s < kStationCount; ++s)
        QVERIFY(!stationRow(s).pageUrls(net).isEmpty());
}

// A page that was redirected: its entries remember the address it came from,
// against which their relative links are resolved.
void TestScrapers::entriesRememberTheFinalAddress()
{
    Scene scene(9, {"esp.html"}, {});
    const QString asked = stationRow(9).pageUrls(scene.net).first();
    // Asking for the declared address now lands on this final address instead.
    scene.pages.redirect(asked, "http://esp.example/eo/nova/");
    scene.run(9);
    // Without any entries the loop below would pass vacuously.
    QVERIFY(scene.lists[9].count() > 0);
    // Each entry stores the address it was finally served from, not the one that was asked.
    for (int i = 0; i < scene.lists[9].count(); ++i)
        QCOMPARE(scene.lists[9].pageUrl(i), QString("http://esp.example/eo/nova/"));
}

// Runs the tests with a console application, with no GUI, and the included moc output supplies the
// Q_OBJECT code for the class declared in this file.
QTEST_GUILESS_MAIN(TestScrapers)
#include "tst_scrapers.moc"
