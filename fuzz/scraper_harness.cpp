// SPDX-License-Identifier: GPL-3.0-or-later
#include "scraper_harness.h"

#include "core/network_config.h"
#include "core/paths.h"
#include "fuzz_check.h"
#include "lists/date_list.h"
#include "lists/list_report.h"
#include "lists/page_source.h"
#include "lists/saved_files.h"
#include "lists/station_scraper.h"
#include "lists/station_table.h"
#include "lists/text_cuts.h"
#include "playback/address_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

using namespace tolvanir;

namespace {

// Hosts as the markers in the dictionary name them: "<key>.test" ("_" as "-").
const NetworkConfig& fuzzHosts()
{
    // Built once for the whole process. For example, a key "a_b" gets the host "a-b.test", so
    // markers in the dictionary can point scraped links at known hosts.
    static const NetworkConfig net = [] {
        NetworkConfig config;
        for (QString key : NetworkConfig::keys())
            config.setHost(key, QString(key).replace(QLatin1Char('_'), QLatin1Char('-')) + QStringLiteral(".test"));
        return config;
    }();
    return net;
}

// A download folder holding a few saved files, made once.
const QString& downloadFolder()
{
    static QTemporaryDir folder;
    // Opening each file for writing and writing nothing leaves it empty. The statics make sure the
    // files are made only once, however many inputs run.
    static const bool filled = [] {
        for (const char* name : {"3zzz-2013-03-01.mp3", "esp-la-ondo-12.mp3", "kubo-2013-02-10.mp3", "vej-x.mp3"}) {
            QFile f(folder.filePath(QString::fromLatin1(name)));
            f.open(QIODevice::WriteOnly);
        }
        return true;
    }();
    Q_UNUSED(filled);
    static const QString path = folder.path();
    return path;
}

// The pages of the input in the order they are asked for; empty text (a
// failed page) when the input has no more.
class InputPages : public PageSource {
public:
    // Pages are handed out by order of request, whatever address is asked for. Because m_next
    // keeps counting past the end, every later request gets empty text.
    InputPages(QList<QString> pages, bool redirect) : m_pages(std::move(pages)), m_redirect(redirect) {}
    FetchedPage page(const QString& url) override
    {
        const QString text = m_next < m_pages.size() ? m_pages[m_next] : QString();
        ++m_next;
        // With redirect set, every page claims to come from one fixed moved address, which
        // exercises relative-link resolution against a different base.
        return {text, m_redirect ? QStringLiteral("https://moved.test/a/b/page.html?q=1") : url};
    }

private:
    QList<QString> m_pages;
    qsizetype m_next = 0;
    bool m_redirect;
};

// The input is split at each pair of 0xFF bytes, a byte that never appears in valid UTF-8. For
// example, "a\xff\xffb" gives the pages "a" and "b". A trailing pair gives a last, empty page.
QList<QString> pagesOf(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QString> pages;
    qsizetype from = 0;
    for (;;) {
        const qsizetype cut = bytes.indexOf("\xff\xff", from);
        pages.append(QString::fromUtf8(bytes.mid(from, cut < 0 ? -1 : cut - from)));
        if (cut < 0)
            return pages;
        from = cut + 2;
    }
}

// Each address a scraper produced is tried for both uses. Any address accepted must have a host
// and an http or https scheme; mms and rtsp pass only for opening.
void checkAddress(const QString& address, const QString& page)
{
    for (AddressUse use : {AddressUse::Open, AddressUse::Download}) {
        const auto checked = checkedAddress(address, page, use);
        if (!checked)
            continue;
        const QUrl url(*checked);
        const QString scheme = url.scheme().toLower();
        const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
        const bool stream = scheme == QLatin1String("mms") || scheme == QLatin1String("rtsp");
        FUZZ_CHECK(web || (stream && use == AddressUse::Open));
        FUZZ_CHECK(!url.host().isEmpty());
    }
}

// The report form of each field must carry no control characters, so that each entry stays on one
// line.
void checkReportLine(const QString& field)
{
    const QString written = escapedField(field);
    for (QChar c : written)
        FUZZ_CHECK(!isControlCharacter(c));
}

// Every rule a station's list keeps, whatever its pages held: within its
// capacity, addresses in step with the entries, saved files inside
// the download folder, only allowed addresses handed on, one line each in
// the list mode.
void checkLists(const BroadcastLists& lists, int station, const QString& folder)
{
    // A scrape may only fill its own station's list.
    for (int other = 0; other < kStationCount; ++other)
        FUZZ_CHECK(other == station || lists[other].count() == 0);
    const DateList& list = lists[station];
    FUZZ_CHECK(list.count() <= stationCapacity(station));
    const QString inside = withSeparator(folder);
    for (int i = 0; i < list.count(); ++i) {
        const QString text = list.text(i);
        // Station 5's address is compared trimmed, and every other station's is compared as
        // stored.
        FUZZ_CHECK(entryAddress(lists, station, i) == (station == 5 ? list.url(i).trimmed() : list.url(i)));
        const QString path = savedFilePath(lists, folder, station, i);
        FUZZ_CHECK(path.startsWith(inside));
        const QString name = path.mid(inside.size());
        FUZZ_CHECK(name.endsWith(QLatin1String(".mp3")));
        FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
        FUZZ_CHECK(name != QLatin1String(".") && name != QLatin1String(".."));
        // This check catches names that look bare but that path cleaning would lead outside the
        // download folder.
        FUZZ_CHECK(QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/')));
        checkAddress(list.url(i), list.pageUrl(i));
        checkReportLine(text);
        checkReportLine(list.url(i));
    }
}

}  // namespace

void fuzzScrapers(const QList<int>& stations, const uint8_t* data, size_t size)
{
    if (size < 1 || stations.isEmpty())
        return;
    // The first byte picks both the station and the redirect. For example, with {4, 5, 7} and 0x81
    // (129), 129 % 3 = 0 picks station 4, and the set top bit turns redirect on.
    const int station = stations[data[0] % stations.size()];
    const bool redirect = (data[0] & 0x80) != 0;
    InputPages pages(pagesOf(data + 1, size - 1), redirect);
    BroadcastLists lists;
    const QString folder = downloadFolder();
    ScrapeContext context{lists[station], pages, fuzzHosts(), folder};
    stationRow(station).scrape(context);
    checkLists(lists, station, folder);
}
