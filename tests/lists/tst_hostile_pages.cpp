// SPDX-License-Identifier: GPL-3.0-or-later
// The stations' pages made hostile: each scraper reads its fixture pages
// inside 50,000 nested elements, after 100,000 empty ones, or after
// megabytes of text, and finds exactly what it finds in them as they are.
// The scrapers go through a page's text from one link to the next; none
// descends into its elements, so no nesting can deepen their work.
#include "lists/date_list.h"
#include "lists/station_scraper.h"
#include "lists/station_table.h"
#include "support/fixture_pages.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tolvanir;
using tolvanir::test::FixturePages;
using tolvanir::test::fixtureText;
using tolvanir::test::withHosts;

namespace {

using Shape = std::function<QString(const QString&)>;

// What is added goes before the page: some pages end in the middle of a
// link, as pages cut off do, and their last entry is read up to that end.
QString nestedDeep(const QString& page)
{
    return QStringLiteral("<div>").repeated(50000) + page;
}

QString besideWide(const QString& page)
{
    return QStringLiteral("<span></span>").repeated(100000) + page;
}

QString afterLargeText(const QString& page)
{
    return QStringLiteral("<p>Sen ligiloj, nur vortoj pri la radio.</p>\n").repeated(200000) + page;
}

// The entries a station's scraper finds in its pages, each made so.
QStringList entriesOf(int station, const QStringList& fixtures, const Shape& shape)
{
    const NetworkConfig net = test::unreachableHosts();
    FixturePages pages;
    const QStringList urls = stationRow(station).pageUrls(net);
    for (qsizetype i = 0; i < urls.size() && i < fixtures.size(); ++i)
        pages.set(urls[i], shape(withHosts(fixtureText("pages/" + fixtures[i]), net)));
    QTemporaryDir folder;
    BroadcastLists lists;
    ScrapeContext context{lists[station], pages, net, folder.path()};
    stationRow(station).scrape(context);
    QStringList out;
    for (int i = 0; i < lists[station].count(); ++i)
        out.append(lists[station].text(i) + QLatin1Char('\t') + lists[station].url(i));
    return out;
}

}  // namespace

class TestHostilePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameEntries_data();
    void sameEntries();
};

void TestHostilePages::sameEntries_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QString>("shape");

    const QList<std::pair<int, QStringList>> stations = {
        {0, {"cri-info.html", "cri-music.html"}}, {1, {"pola.xml"}},   {2, {"zzz-1.html", "zzz-2.html", "zzz-3.html"}},
        {3, {"boanova.html"}},                    {4, {"vatikana.html"}}, {5, {"kubo.html"}},
        {6, {"esret.html"}},                      {7, {"verda-1.html", "verda-2.html", "verda-3.html"}},
        {8, {"vento.xml"}},                       {9, {"esp.html"}},   {10, {"aktiva.html"}},
        {11, {"vej.html"}},                       {12, {"cxerizo.html"}}, {13, {"eduka.html"}},
    };
    for (const auto& [station, fixtures] : stations) {
        for (const char* shape : {"nested 50,000 deep", "after 100,000 empty elements", "after 9 MB of text"}) {
            QTest::addRow("station %d, %s", station, shape) << station << fixtures << QString::fromLatin1(shape);
        }
    }
}

void TestHostilePages::sameEntries()
{
    QFETCH(int, station);
    QFETCH(QStringList, fixtures);
    QFETCH(QString, shape);
    static const QHash<QString, Shape> shapes = {
        {"nested 50,000 deep", nestedDeep}, {"after 100,000 empty elements", besideWide}, {"after 9 MB of text", afterLargeText}};
    const QStringList plain = entriesOf(station, fixtures, [](const QString& page) { return page; });
    QVERIFY(!plain.isEmpty());
    QCOMPARE(entriesOf(station, fixtures, shapes.value(shape)), plain);
}

QTEST_GUILESS_MAIN(TestHostilePages)
#include "tst_hostile_pages.moc"
