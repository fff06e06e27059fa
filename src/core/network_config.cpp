#include "core/network_config.h"

#include "core/ini_file.h"

#include <QDir>
#include <QFileInfo>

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

int positiveOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : fallback;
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

NetworkConfig NetworkConfig::fromFile(const QString& path)
{
    NetworkConfig config;
    if (path.isEmpty())
        return config;
    const IniFile file(path);
    for (const auto& [key, value] : file.entries(kHostsSection))
        config.setHost(key.toLower(), value);
    if (const auto t = file.value(kNetworkSection, QStringLiteral("page_timeout")))
        config.m_pageTimeout = positiveOr(*t, config.m_pageTimeout);
    if (const auto t = file.value(kNetworkSection, QStringLiteral("download_timeout")))
        config.m_downloadTimeout = positiveOr(*t, config.m_downloadTimeout);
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
