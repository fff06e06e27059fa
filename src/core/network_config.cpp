// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/network_config.h"

#include "core/ini_file.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace tolvanir {
namespace {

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

// The seconds of a time-out value, or the fallback (with a warning) when the
// value is no whole number in the accepted range.
int timeoutOr(const QString& key, const QString& text, int fallback, const NetworkConfig::Warning& warn)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (ok && value >= NetworkConfig::kMinTimeoutSeconds && value <= NetworkConfig::kMaxTimeoutSeconds)
        return int(value);
    if (warn) {
        warn(QStringLiteral("%1=%2: タイムアウトは %3 から %4 までの秒数で書いてください。%5 秒を使います。")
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
    const QByteArray line = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

NetworkConfig NetworkConfig::fromFile(const QString& path, const Warning& warn)
{
    IniText text;
    if (!path.isEmpty())
        IniFile(path).read(text);
    return fromIni(text, warn);
}

NetworkConfig NetworkConfig::fromIni(const IniText& file, const Warning& warn)
{
    NetworkConfig config;
    for (const auto& [key, value] : file.entries(kHostsSection))
        config.setHost(key.toLower(), value);
    const QString page = QStringLiteral("page_timeout");
    if (const auto t = file.value(kNetworkSection, page))
        config.m_pageTimeout = timeoutOr(page, *t, config.m_pageTimeout, warn);
    const QString download = QStringLiteral("download_timeout");
    if (const auto t = file.value(kNetworkSection, download))
        config.m_downloadTimeout = timeoutOr(download, *t, config.m_downloadTimeout, warn);
    return config;
}

QString NetworkConfig::chooseFile(const QString& given, const QString& settingsPath)
{
    if (!given.isEmpty())
        return given;
    const QString beside = QFileInfo(settingsPath).dir().filePath(QStringLiteral("tolvanir-hosts.ini"));
    return QFileInfo::exists(beside) ? beside : QString();
}

QString NetworkConfig::host(const QString& key) const
{
    const QString value = m_hosts.value(key);
    if (value.isEmpty() && key == QLatin1String("vatican_audio"))
        return m_hosts.value(QStringLiteral("vatican"));
    return value;
}

QString NetworkConfig::http(const QString& key) const
{
    return QStringLiteral("http://") + host(key);
}

void NetworkConfig::setHost(const QString& key, const QString& value)
{
    m_hosts.insert(key, value.trimmed());
}

}  // namespace tolvanir
