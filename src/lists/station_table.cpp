// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/station_table.h"

#include "core/network_config.h"
#include "lists/stations/date_driven_scrapers.h"
#include "lists/stations/delimited_link_scrapers.h"
#include "lists/stations/fixed_prefix_scrapers.h"
#include "lists/stations/link_extractor_scrapers.h"

namespace tolvanir {
namespace {

using enum ScraperFamily;
using enum NamePart;

const std::array<StationRow, kStationCount> kStations{{
    {0, u"中国国際放送", u"中国国際放送(&C)", u"中国国際放送", "China Radio Internacia",
     "", "cxri-", "china-", FirstTenCharacters, 501,
     {"cri", "/radio/cri.htm"}, {"cri", nullptr}, DelimitedLink, pagesCri, makeListCri},
    {1, u"ﾎﾟｰﾗﾝﾄﾞ", u"Pola Retradio(&P)", u"ポーランド放送", "Pola radio",
     "pola-", "pola-", "pola-", FirstTenCharacters, 111,
     {"pola_blog", "/"}, {"feeds", "feed_proxy"}, DelimitedLink, pagesPola, makeListPola},
    {2, u"３ZZZ", u"Radio 3ZZZ(&Z)", u"Radio 3ZZZ", "Radio 3ZZZ",
     "3zzz-", "3zzz-", "3zzz-", FirstTenCharacters, 201,
     {"zzz_pages", "/3ZZZradio/"}, {"zzz_pages", nullptr}, LinkExtractor, pages3zzz, makeList3zzz},
    {3, u"Boa Nova ", u"Radio Boa Nova(&BV)", u"Radio Boa Nova", "Radio Nova Boa",
     "boanova-", "boanova-", "boanova-", WholeBaseText, 201,
     {"boanova", "/"}, {"boanova", nullptr}, LinkExtractor, pagesBoanova, makeListBoanova},
    {4, u"ﾊﾞﾁｶﾝ", u"ﾊﾞﾁｶﾝ放送(&V)", u"バチカン放送", "Radio Vatikana",
     "vatikana-", "vatikana-", "vatikana-", FirstTenCharacters, 151,
     {"vatican", "/index.php"}, {"vatican", "vatican_audio"}, DateDriven, pagesVatikana, makeListVatikana},
    {5, u"ｷｭｰﾊﾞ", u"ｷｭｰﾊﾞ放送(&K)", u"キューバ放送", "Radio Habana Kubo",
     "kubo-", "kubo-", "kubo-", FirstTenCharacters, 201,
     {"kubo", "/eo/sono.html"}, {"kubo", nullptr}, DateDriven, pagesKubo, makeListKubo},
    {6, u"Esp Retradio", u"Esp, Retradio(&R)", u"Esp Retradio", "Esp Retradio",
     "esret-", "esret-", "esret-", WholeBaseText, 511,
     {"esret", "/"}, {"esret", nullptr}, DelimitedLink, pagesEsret, makeListEsret},
    {7, u"Radio Verda", u"Radio Verda(&V)", u"Radio Verda", "Rodio Verda",
     "verda-", "verda-", "verda-", FirstTenCharacters, 101,
     {"verda", "/"}, {"verda", nullptr}, DateDriven, pagesVerda, makeListVerda},
    {8, u"Varsovia Vento", u"Varsovia Vento(&T)", u"Varsovia Vento", "Varsovia Vento",
     "vento-", "vento-", "vento-", FirstTenCharacters, 101,
     {"vento_site", "/"}, {"feeds", nullptr}, LinkExtractor, pagesVento, makeListVento},
    {9, u"Radio Esperanto", u"Radio Esperanto($E)", u"Radio Esperanto", "Radio Esperanto",
     "esp-", "esp-", "esp-", WholeBaseText, 101,
     {"esp", "/"}, {"esp", nullptr}, LinkExtractor, pagesEsp, makeListEsp},
    {10, u"Radio Aktiva", u"Radio Aktiva(&A)", u"Radio Altive", "Radio Aktiva",
     "aktiva-", "aktiva-", "aktiva-", WholeBaseText, 101,
     {"aktiva_partner", "/eo/radioaktiva"}, {"aktiva_partner", nullptr}, LinkExtractor, pagesAktiva, makeListAktiva},
    {11, u"Vocxoj el Japanio", u"Vocxoj el Jaoanio(&J)", u"Vocxoj el Japanio", "Vocxoj el Japanio",
     "vej-", "vej-", "vej-", WholeBaseText, 101,
     {"vej", "/"}, {"vej", "blog_store"}, FixedPrefix, pagesVej, makeListVej},
    {12, u"Radio Cxerizo", u"Radio Cxerizo(&O)", u"Radio Cxerizo", "Radio Cxerizo",
     "cxerizo-", "cxerizo-", "cxerizo-", WholeBaseText, 101,
     {"cxerizo", "/podkasto/radiocxerizo.htm"}, {"cxerizo", nullptr}, FixedPrefix, pagesCxerizo, makeListCxerizo},
    {13, u"さくら教育", u"Radio Cxerizo Eduka(&S)", u"Radio Cxerizo Eduka", "Radio Cxerizo Eduka",
     "eduka-", "eduka-", "eduka-", WholeBaseText, 101,
     {"cxerizo", "/podkasto2/radiocxerizoeduka.htm"}, {"cxerizo", nullptr}, FixedPrefix, pagesEduka, makeListEduka},
}};

}  // namespace

const StationRow& stationRow(int station)
{
    return kStations.at(size_t(station));
}

QString stationObjectName(const char* control, int station)
{
    return QString::fromLatin1(control) + QLatin1Char('_') + QString::number(station);
}

QString stationName(int station)
{
    return isStation(station) ? QString::fromUtf16(kStations[station].name) : QString();
}

QString stationPrefix(int station)
{
    return isStation(station) ? QString::fromLatin1(kStations[station].prefix) : QString();
}

QString stationFocusName(int station)
{
    return isStation(station) ? QString::fromLatin1(kStations[station].focusName) : QString();
}

QString stationMenuName(int station)
{
    if (!isStation(station))
        return QString();
    const QString caption = QString::fromUtf16(kStations[station].menuCaption);
    // The access key stands in parentheses at the end: "(&K)", "(&BV)", and
    // one item written with "$" for "&".
    const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
    if (open > 0 && caption.endsWith(QLatin1Char(')')) && open + 1 < caption.size()
        && (caption[open + 1] == QLatin1Char('&') || caption[open + 1] == QLatin1Char('$')))
        return caption.left(open);
    return caption;
}

int stationCapacity(int station)
{
    return isStation(station) ? kStations[station].capacity : 0;
}

QString stationPageUrl(const NetworkConfig& net, int station)
{
    if (!isStation(station))
        return QString();
    const StationPage& page = kStations[station].homePage;
    return net.http(QString::fromLatin1(page.hostKey)) + QString::fromLatin1(page.path);
}

}  // namespace tolvanir
