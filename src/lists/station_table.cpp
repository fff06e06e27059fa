// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/station_table.h"

#include "core/access_keys.h"
#include "core/network_config.h"
#include "lists/stations/date_driven_scrapers.h"
#include "lists/stations/delimited_link_scrapers.h"
#include "lists/stations/fixed_prefix_scrapers.h"
#include "lists/stations/link_extractor_scrapers.h"

#include <QCoreApplication>

namespace tolvanir {
namespace {

using enum ScraperFamily;
using enum NamePart;

// Rows run in station order and each index equals its position, so stationRow(n) is row n;
// QT_TRANSLATE_NOOP only marks the four texts of a row for the catalogues, and stationText
// translates them when asked. The three prefix columns agree except for station 0, whose file-name
// prefix is empty, whose saved files start "cxri-" and whose scraper marks saved entries under
// "china-". The name-part column gives stations 0, 1, 2, 4, 5, 7 and 8 the first ten characters
// and the others the whole base text; a null second host key means the station uses one host;
// stations 12 and 13 share the "cxerizo" host.
const std::array<StationRow, kStationCount> kStations{{
    {0, QT_TRANSLATE_NOOP("tolvanir::Stations", "中国国際放送"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "中国国際放送(&C)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "中国国際放送"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "China Radio Internacia"),
     "", "cxri-", "china-", FirstTenCharacters, 501,
     {"cri", "/radio/cri.htm"}, {"cri", nullptr}, DelimitedLink, pagesCri, makeListCri},
    {1, QT_TRANSLATE_NOOP("tolvanir::Stations", "ﾎﾟｰﾗﾝﾄﾞ"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Pola Retradio(&P)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "ポーランド放送"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Pola radio"),
     "pola-", "pola-", "pola-", FirstTenCharacters, 111,
     {"pola_blog", "/"}, {"feeds", "feed_proxy"}, DelimitedLink, pagesPola, makeListPola},
    {2, QT_TRANSLATE_NOOP("tolvanir::Stations", "３ZZZ"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio 3ZZZ(&Z)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio 3ZZZ"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio 3ZZZ"),
     "3zzz-", "3zzz-", "3zzz-", FirstTenCharacters, 201,
     {"zzz_pages", "/3ZZZradio/"}, {"zzz_pages", nullptr}, LinkExtractor, pages3zzz, makeList3zzz},
    {3, QT_TRANSLATE_NOOP("tolvanir::Stations", "Boa Nova "),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Boa Nova(&BV)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Boa Nova"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Nova Boa"),
     "boanova-", "boanova-", "boanova-", WholeBaseText, 201,
     {"boanova", "/"}, {"boanova", nullptr}, LinkExtractor, pagesBoanova, makeListBoanova},
    {4, QT_TRANSLATE_NOOP("tolvanir::Stations", "ﾊﾞﾁｶﾝ"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "ﾊﾞﾁｶﾝ放送(&V)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "バチカン放送"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Vatikana"),
     "vatikana-", "vatikana-", "vatikana-", FirstTenCharacters, 151,
     {"vatican", "/index.php"}, {"vatican", "vatican_audio"}, DateDriven, pagesVatikana, makeListVatikana},
    {5, QT_TRANSLATE_NOOP("tolvanir::Stations", "ｷｭｰﾊﾞ"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "ｷｭｰﾊﾞ放送(&K)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "キューバ放送"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Habana Kubo"),
     "kubo-", "kubo-", "kubo-", FirstTenCharacters, 201,
     {"kubo", "/eo/sono.html"}, {"kubo", nullptr}, DateDriven, pagesKubo, makeListKubo},
    {6, QT_TRANSLATE_NOOP("tolvanir::Stations", "Esp Retradio"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Esp, Retradio(&R)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Esp Retradio"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Esp Retradio"),
     "esret-", "esret-", "esret-", WholeBaseText, 511,
     {"esret", "/"}, {"esret", nullptr}, DelimitedLink, pagesEsret, makeListEsret},
    {7, QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Verda"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Verda(&V)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Verda"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Rodio Verda"),
     "verda-", "verda-", "verda-", FirstTenCharacters, 101,
     {"verda", "/"}, {"verda", nullptr}, DateDriven, pagesVerda, makeListVerda},
    {8, QT_TRANSLATE_NOOP("tolvanir::Stations", "Varsovia Vento"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Varsovia Vento(&T)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Varsovia Vento"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Varsovia Vento"),
     "vento-", "vento-", "vento-", FirstTenCharacters, 101,
     {"vento_site", "/"}, {"feeds", nullptr}, LinkExtractor, pagesVento, makeListVento},
    {9, QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Esperanto"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Esperanto($E)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Esperanto"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Esperanto"),
     "esp-", "esp-", "esp-", WholeBaseText, 101,
     {"esp", "/"}, {"esp", nullptr}, LinkExtractor, pagesEsp, makeListEsp},
    {10, QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Aktiva"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Aktiva(&A)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Altive"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Aktiva"),
     "aktiva-", "aktiva-", "aktiva-", WholeBaseText, 101,
     {"aktiva_partner", "/eo/radioaktiva"}, {"aktiva_partner", nullptr}, LinkExtractor, pagesAktiva, makeListAktiva},
    {11, QT_TRANSLATE_NOOP("tolvanir::Stations", "Vocxoj el Japanio"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Vocxoj el Jaoanio(&J)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Vocxoj el Japanio"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Vocxoj el Japanio"),
     "vej-", "vej-", "vej-", WholeBaseText, 101,
     {"vej", "/"}, {"vej", "blog_store"}, FixedPrefix, pagesVej, makeListVej},
    {12, QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Cxerizo"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Cxerizo(&O)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Cxerizo"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Cxerizo"),
     "cxerizo-", "cxerizo-", "cxerizo-", WholeBaseText, 101,
     {"cxerizo", "/podkasto/radiocxerizo.htm"}, {"cxerizo", nullptr}, FixedPrefix, pagesCxerizo, makeListCxerizo},
    {13, QT_TRANSLATE_NOOP("tolvanir::Stations", "さくら教育"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Cxerizo Eduka(&S)"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Cxerizo Eduka"),
     QT_TRANSLATE_NOOP("tolvanir::Stations", "Radio Cxerizo Eduka"),
     "eduka-", "eduka-", "eduka-", WholeBaseText, 101,
     {"cxerizo", "/podkasto2/radiocxerizoeduka.htm"}, {"cxerizo", nullptr}, FixedPrefix, pagesEduka, makeListEduka},
}};

QString stationText(const char* source)
{
    // The context must be the one the table marks its texts with, or no translation is found; each
    // call looks up the language on, so the texts follow a change of language.
    return QCoreApplication::translate("tolvanir::Stations", source);
}

}  // namespace

const StationRow& stationRow(int station)
{
    // at() throws std::out_of_range for a station outside 0 to 13, where the text functions below
    // give empty text instead.
    return kStations.at(size_t(station));
}

QString stationObjectName(const char* control, int station)
{
    // ("list1", 3) gives "list1_3", the form the row's index column describes.
    return QString::fromLatin1(control) + QLatin1Char('_') + QString::number(station);
}

QString stationButtonCaption(int station)
{
    // A station outside 0 to 13 gives empty text before the table is indexed.
    return isStation(station) ? stationText(kStations[station].buttonCaption) : QString();
}

QString stationMenuCaption(int station)
{
    return isStation(station) ? stationText(kStations[station].menuCaption) : QString();
}

QString stationName(int station)
{
    return isStation(station) ? stationText(kStations[station].name) : QString();
}

QString stationPrefix(int station)
{
    // The prefix is not translated; station 0's is empty.
    return isStation(station) ? QString::fromLatin1(kStations[station].prefix) : QString();
}

QString stationFocusName(int station)
{
    return isStation(station) ? stationText(kStations[station].focusName) : QString();
}

QString stationMenuName(int station)
{
    // Built from the translated menu caption, so it follows the language on, with the access key
    // taken out by withoutAccessKey.
    return isStation(station) ? withoutAccessKey(stationMenuCaption(station)) : QString();
}

int stationCapacity(int station)
{
    // A station outside 0 to 13 holds nothing; station 0 holds 501 entries, stations 7 to 13 hold
    // 101.
    return isStation(station) ? kStations[station].capacity : 0;
}

QString stationPageUrl(const NetworkConfig& net, int station)
{
    if (!isStation(station))
        return QString();
    // The home page is the row's own, which may differ from the pages its scraper reads.
    const StationPage& page = kStations[station].homePage;
    // The host key's base from NetworkConfig::http with the path after it: station 5 gives
    // http("kubo") followed by "/eo/sono.html".
    return net.http(QString::fromLatin1(page.hostKey)) + QString::fromLatin1(page.path);
}

}  // namespace tolvanir
