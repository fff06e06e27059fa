// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/network_config.h"

#include "core/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tolvanir {
namespace {

// A built-in key and its default host, both Latin-1 literals; the table's order is also the order
// keys() returns.
struct HostDefault {
    const char* key;
    const char* host;
};

// Built-in hosts, as they were last known; every one can be overridden.
constexpr HostDefault kDefaults[] = {
    {"cri", "esperanto.cri.cn"},
    {"cri_stream", "rtsp.cri.cn"},
    {"cri_stream_old", "202.108.20.30"},
    {"feeds", "feeds.feedburner.com"},
    {"feed_proxy", "feedproxy.google.com"},
    {"pola_blog", "pola-retradio.org"},
    {"pola_radio", "www.polskieradio.pl"},
    {"zzz_pages", "www.melburno.org.au"},
    {"zzz", "www.3zzz.com.au"},
    {"boanova", "www.radioboanova.com.br"},
    {"vatican", "www.radiovaticana.va"},
    {"vatican_audio", ""},
    {"vatican_webcast", "www.vaticanradio.org"},
    {"kubo", "www.radiohc.cu"},
    {"verda", "www.radioverda.com"},
    {"esp", "www.radioesperanto.be"},
    {"esret", "esperantaretradio.blogspot.com"},
    {"vento_site", "varsoviavento.podomatic.com"},
    {"aktiva_partner", "www.ikue.org"},
    {"aktiva", "www.radioaktiva.org"},
    {"retradio", "www.esperantaretradio.com"},
    {"vej", "vocxoj.seesaa.net"},
    {"blog_files1", "file1.seesaa.net"},
    {"blog_main", "blog.seesaa.jp"},
    {"blog_store", "vocxoj.up.seesaa.net"},
    {"cxerizo", "www.radiocxerizo.jp"},
    {"hp_broadcasts", "http://www.jei.or.jp/radio/"},
    {"hp_program", "http://www.tolvanir.jp/"},
};

const QString kHostsSection = QStringLiteral("hosts");
const QString kNetworkSection = QStringLiteral("network");
const QString kConnectSection = QStringLiteral("connect");
// The longest text isHostText accepts, counted with the brackets of an IPv6 address.
constexpr qsizetype kLongestHostName = 253;

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

bool isIpv6Character(QChar c)
{
    // Hex digits, colons and dots; the dot lets a bracketed address with an IPv4 tail pass.
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u':' || c == u'.';
}

// A host name, an IPv4 address, or an IPv6 address in brackets: nothing
// that could add a field to libcurl's "host:port:host:port".
bool isHostText(QStringView host)
{
    if (host.isEmpty() || host.size() > kLongestHostName)
        return false;
    // Only the inside of the brackets is checked against IPv6 characters; "[]" is too short for
    // this branch and then fails the name check on its brackets.
    if (host.startsWith(u'[') && host.endsWith(u']') && host.size() > 2)
        return std::all_of(host.begin() + 1, host.end() - 1, isIpv6Character);
    return std::all_of(host.begin(), host.end(), isNameCharacter);
}

// "host:port" with a port from 1 to 65535.
std::optional<std::pair<QString, int>> hostAndPort(const QString& text)
{
    const QString t = text.trimmed();
    // The last colon splits, so "[::1]:8080" gives host "[::1]" and port 8080; no colon, or a
    // colon first, leaves no host and is refused.
    const qsizetype colon = t.lastIndexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    const QStringView host = QStringView(t).left(colon);
    const QStringView digits = QStringView(t).mid(colon + 1);
    bool ok = false;
    const int port = digits.toInt(&ok);
    // The all-digits test rejects a sign that toInt would accept, and the five-digit limit rejects
    // a padded port such as 000080 before the range check.
    if (!ok || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })
        || port < 1 || port > 65535 || !isHostText(host))
        return std::nullopt;
    return std::make_pair(host.toString(), port);
}

QList<ConnectRoute> connectRoutesOf(const IniText& file, const NetworkConfig::Warning& warn)
{
    QList<ConnectRoute> routes;
    // Each key is the "host:port" connected to and its value the "host:port" connected to instead.
    for (const auto& [key, value] : file.entries(kConnectSection)) {
        const auto from = hostAndPort(key);
        const auto to = hostAndPort(value);
        // Lines past the limit get the same warning as malformed ones, one per line, and are all
        // skipped.
        if (!from || !to || routes.size() >= NetworkConfig::kMostConnectRoutes) {
            if (warn) {
                warn(QCoreApplication::translate("tolvanir::NetworkConfig", "[connect] %1=%2: 「ホスト:ポート=ホスト:ポート」の形で、%3 行まで書いてください。この行は使いません。")
                         .arg(key, value)
                         .arg(NetworkConfig::kMostConnectRoutes));
            }
            continue;
        }
        // The source host is lowercased and the target kept as written.
        routes.append(ConnectRoute{from->first.toLower(), from->second, to->first, to->second});
    }
    return routes;
}

// The seconds of a time-out value, or the fallback (with a warning) when the
// value is no whole number in the accepted range.
int timeoutOr(const QString& key, const QString& text, int fallback, const NetworkConfig::Warning& warn)
{
    bool ok = false;
    // Read as a 64-bit number so that a huge value fails the range test instead of wrapping into
    // int; "0" or "90000" give the fallback.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (ok && value >= NetworkConfig::kMinTimeoutSeconds && value <= NetworkConfig::kMaxTimeoutSeconds)
        return int(value);
    if (warn) {
        warn(QCoreApplication::translate("tolvanir::NetworkConfig", "%1=%2: タイムアウトは %3 から %4 までの秒数で書いてください。%5 秒を使います。")
                 .arg(key, text.trimmed())
                 .arg(NetworkConfig::kMinTimeoutSeconds)
                 .arg(NetworkConfig::kMaxTimeoutSeconds)
                 .arg(fallback));
    }
    return fallback;
}

}  // namespace

NetworkConfig::NetworkConfig()
{
    // Every built-in key starts out with its default, so host() of a known key works without any
    // file.
    for (const auto& d : kDefaults) {
        m_hosts.insert(QString::fromLatin1(d.key), QString::fromLatin1(d.host));
    }
}

QStringList NetworkConfig::keys()
{
    QStringList out;
    for (const auto& d : kDefaults) {
        out.append(QString::fromLatin1(d.key));
    }
    return out;
}

void NetworkConfig::warnOnStandardError(const QString& text)
{
    // The line is put in the local 8-bit encoding and flushed at once, so each warning appears
    // when it is made.
    const QByteArray line = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

NetworkConfig NetworkConfig::fromFile(const QString& path, const Warning& warn)
{
    IniText text;
    // An empty path skips reading and leaves an empty IniText, so every default stays.
    if (!path.isEmpty())
        IniFile(path).read(text);
    return fromIni(text, warn);
}

NetworkConfig NetworkConfig::fromIni(const IniText& file, const Warning& warn)
{
    NetworkConfig config;
    // Keys are lowercased, so the file may write them in any case; keys the table does not know
    // are still stored and host() returns them.
    for (const auto& [key, value] : file.entries(kHostsSection))
        config.setHost(key.toLower(), value);
    const QString page = QStringLiteral("page_timeout");
    // A time-out changes only when its key is present; a bad value keeps the built-in 60 or 1200
    // seconds.
    if (const auto t = file.value(kNetworkSection, page))
        config.m_pageTimeout = timeoutOr(page, *t, config.m_pageTimeout, warn);
    const QString download = QStringLiteral("download_timeout");
    if (const auto t = file.value(kNetworkSection, download))
        config.m_downloadTimeout = timeoutOr(download, *t, config.m_downloadTimeout, warn);
    // The routes are taken from the file alone; with no [connect] section the list is empty.
    config.m_routes = connectRoutesOf(file, warn);
    return config;
}

QString NetworkConfig::chooseFile(const QString& given, const QString& settingsPath)
{
    if (!given.isEmpty())
        return given;
    // The folder of the settings file is looked in, and the file there is used only when it exists
    // now.
    const QString beside = QFileInfo(settingsPath).dir().filePath(QStringLiteral("tolvanir-hosts.ini"));
    return QFileInfo::exists(beside) ? beside : QString();
}

QString NetworkConfig::host(const QString& key) const
{
    // The built-in vatican_audio has no host, so until a file gives it one it borrows the vatican
    // host; a file line with an empty value does the same.
    const QString value = m_hosts.value(key);
    if (value.isEmpty() && key == QLatin1String("vatican_audio"))
        return m_hosts.value(QStringLiteral("vatican"));
    return value;
}

QString NetworkConfig::http(const QString& key) const
{
    // Not trimmed here, as setHost already trims every value; a host:port value keeps its port in
    // the address.
    return QStringLiteral("http://") + host(key);
}

QUrl NetworkConfig::service(const QString& key, const QString& defaultHost) const
{
    const QString configured = host(key).trimmed();
    if (configured.isEmpty())
        return QUrl(QStringLiteral("https://") + defaultHost);
    if (configured.contains(QLatin1String("://")))
        return QUrl(configured);
    return QUrl(QStringLiteral("https://") + configured);
}

void NetworkConfig::setHost(const QString& key, const QString& value)
{
    // Trimmed so that stray spaces never reach an address; insert replaces the default of the same
    // key.
    m_hosts.insert(key, value.trimmed());
}

}  // namespace tolvanir
