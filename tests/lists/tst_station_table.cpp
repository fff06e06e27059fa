// SPDX-License-Identifier: GPL-3.0-or-later
// The station table: the facts users and stored files see, and that every
// row is whole (its hosts are known, its pages lie on them).
#include "core/network_config.h"
#include "core/translations.h"
#include "lists/station_table.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using namespace tolvanir;

Q_DECLARE_METATYPE(tolvanir::Language)

class TestStationTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void facts_data();
    void facts();
    void outsideTheTable();
    void rowsAreWhole();
    void namesInEachLanguage_data();
    void namesInEachLanguage();
};

void TestStationTable::facts_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("savedFilePrefix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("focusName");
    QTest::addColumn<int>("capacity");
    // Station 0 has an empty list prefix but saves files under "cxri-". Every other row uses one
    // prefix for both, which rowsAreWhole checks.
    QTest::newRow("china radio") << 0 << "" << "cxri-" << "中国国際放送" << "China Radio Internacia" << 501;
    QTest::newRow("esp retradio") << 6 << "esret-" << "esret-" << "Esp Retradio" << "Esp Retradio" << 511;
    QTest::newRow("radio verda") << 7 << "verda-" << "verda-" << "Radio Verda" << "Rodio Verda" << 101;
    QTest::newRow("radio aktiva") << 10 << "aktiva-" << "aktiva-" << "Radio Altive" << "Radio Aktiva" << 101;
    QTest::newRow("radio cxerizo") << 12 << "cxerizo-" << "cxerizo-" << "Radio Cxerizo" << "Radio Cxerizo" << 101;
    QTest::newRow("radio cxerizo eduka") << 13 << "eduka-" << "eduka-" << "Radio Cxerizo Eduka"
                                         << "Radio Cxerizo Eduka" << 101;
}

void TestStationTable::facts()
{
    QFETCH(int, station);
    QFETCH(QString, prefix);
    QFETCH(QString, savedFilePrefix);
    QFETCH(QString, name);
    QFETCH(QString, focusName);
    QFETCH(int, capacity);
    QCOMPARE(stationPrefix(station), prefix);
    QCOMPARE(QString::fromLatin1(stationRow(station).savedFilePrefix), savedFilePrefix);
    QCOMPARE(stationName(station), name);
    QCOMPARE(stationFocusName(station), focusName);
    QCOMPARE(stationCapacity(station), capacity);
    // Object names join the base and the index with an underscore, e.g. "list1" and 6 give
    // "list1_6".
    QCOMPARE(stationObjectName("list1", station), "list1_" + QString::number(station));
}

void TestStationTable::outsideTheTable()
{
    // The indices on both sides of 0 to 13 give empty texts and zero capacity instead of reading
    // outside the table. With a default NetworkConfig the page URL is empty too.
    for (int station : {-1, 14}) {
        QVERIFY(!isStation(station));
        QCOMPARE(stationName(station), QString());
        QCOMPARE(stationPrefix(station), QString());
        QCOMPARE(stationFocusName(station), QString());
        QCOMPARE(stationCapacity(station), 0);
        QCOMPARE(stationPageUrl(NetworkConfig(), station), QString());
    }
    // China Radio's scraper marks saved entries under a prefix of its own.
    QCOMPARE(QString::fromLatin1(stationRow(0).markPrefix), QString("china-"));
}

// Every host key a row names is a configured host, and the pages its scraper
// reads and its button opens lie on those hosts.
void TestStationTable::rowsAreWhole()
{
    NetworkConfig net;
    const QStringList keys = NetworkConfig::keys();
    for (const QString& key : keys)
        net.setHost(key, key.toLower().replace('_', '-') + ".example");
    for (int s = 0; s < kStationCount; ++s) {
        const StationRow& row = stationRow(s);
        // The table is indexed by position: row s must name itself station s.
        QCOMPARE(row.index, s);
        QStringList hosts;
        // Unused slots in hostKeys are null and skipped; at least one key must be set, as the
        // check after the loop requires.
        for (const char* key : row.hostKeys) {
            if (!key)
                continue;
            QVERIFY2(keys.contains(QString::fromLatin1(key)), key);
            hosts.append(net.host(QString::fromLatin1(key)));
        }
        QVERIFY(!hosts.isEmpty());
        // Both function pointers must be set before pageUrls can be called below.
        QVERIFY(row.pageUrls && row.scrape);
        // Page URLs are built from the configured hosts, so each must lie on one of the hosts this
        // row names.
        for (const QString& page : row.pageUrls(net))
            QVERIFY2(hosts.contains(QUrl(page).host()), qPrintable(page));
        QVERIFY(keys.contains(QString::fromLatin1(row.homePage.hostKey)));
        // Only the path at the end is compared, because the host part comes from net.
        QVERIFY(stationPageUrl(net, s).endsWith(QString::fromLatin1(row.homePage.path)));
        if (s > 0) {
            // From station 1 on, the saved-file prefix and the mark prefix both equal the list
            // prefix. Station 0 is left out: its prefixes "cxri-" and "china-" differ from its
            // empty list prefix.
            QCOMPARE(QString::fromLatin1(row.savedFilePrefix), stationPrefix(s));
            QCOMPARE(QString::fromLatin1(row.markPrefix), stationPrefix(s));
        }
    }
}

// In Esperanto and English every station text is translated (no Japanese
// left), and the menu items' access keys are one letter each, none twice:
// the focus menu and the station choice menu list the fourteen items.
void TestStationTable::namesInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("cubaItem");
    QTest::addColumn<QString>("cubaList");
    QTest::newRow("eo") << Language::Esperanto << "Radio Havano &Kubo" << "Radio Havano Kubo";
    QTest::newRow("en") << Language::English << "Radio Havana &Cuba" << "Radio Havana Cuba";
}

void TestStationTable::namesInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, cubaItem);
    QFETCH(QString, cubaList);
    Translations translations;
    translations.apply(language);
    // Matches CJK punctuation, hiragana, katakana, CJK ideographs and full-width or half-width
    // forms, so half-width katakana are caught as well.
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QSet<QChar> keys;
    for (int s = 0; s < kStationCount; ++s) {
        const QString item = stationMenuCaption(s);
        // The button caption is trimmed first, so a caption made only of blanks counts as empty.
        for (const QString& text : {stationButtonCaption(s).trimmed(), item, stationName(s), stationFocusName(s)}) {
            QVERIFY2(!text.isEmpty(), qPrintable(QString::number(s)));
            QVERIFY2(!text.contains(japanese), qPrintable(text));
        }
        const qsizetype amp = item.indexOf(QLatin1Char('&'));
        // The caption must have exactly one '&' with a character after it; a second '&' anywhere
        // fails the row.
        QVERIFY2(amp >= 0 && amp + 1 < item.size() && item.indexOf(QLatin1Char('&'), amp + 1) < 0, qPrintable(item));
        // Keys are compared upper-cased, so 'k' and 'K' count as the same key across all fourteen
        // items.
        const QChar key = item[amp + 1].toUpper();
        QVERIFY2(!keys.contains(key), qPrintable(item));
        keys.insert(key);
        // The menu name is the caption with just that '&' removed, e.g. "Radio Havano &Kubo" gives
        // "Radio Havano Kubo".
        QCOMPARE(stationMenuName(s), QString(item).remove(amp, 1));
    }
    QCOMPARE(stationMenuCaption(5), cubaItem);
    QCOMPARE(stationName(5), cubaList);
}

QTEST_MAIN(TestStationTable)
#include "tst_station_table.moc"
