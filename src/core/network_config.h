// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

namespace tolvanir {

class IniText;

// A connection to a host and port that is made to another host and port
// instead; the address keeps its name, for TLS and the certificate check.
struct ConnectRoute {
    QString host;
    int port = 0;
    QString toHost;
    int toPort = 0;

    bool operator==(const ConnectRoute&) const = default;
};

// The hosts of every station and service, and the request time-outs. Each
// host has a built-in default; a hosts file (section [hosts], one key per
// host, a host or host:port each; section [network] with page_timeout and
// download_timeout in seconds) overrides them. Its section [connect], an
// advanced setting, sends the connections to a host and port elsewhere, one
// line each: "pola-retradio.org:443=127.0.0.1:40123".
class NetworkConfig {
public:
    NetworkConfig();

    using Warning = std::function<void(const QString&)>;

    // Time-outs are accepted from 1 second to one day.
    // At most this many lines of [connect] are taken.
    static constexpr int kMostConnectRoutes = 100;
    static constexpr int kMinTimeoutSeconds = 1;
    static constexpr int kMaxTimeoutSeconds = 86400;

    // Defaults, overridden by the file's values. A missing or unreadable file
    // leaves the defaults. A time-out that is no number of seconds in the
    // accepted range is reported once through `warn` (by default on standard
    // error) and the default is used; so is a line of [connect] that is not
    // "host:port=host:port", which is left out.
    static NetworkConfig fromFile(const QString& path, const Warning& warn = warnOnStandardError);
    // The same from a file's text.
    static NetworkConfig fromIni(const IniText& ini, const Warning& warn = warnOnStandardError);
    static void warnOnStandardError(const QString& text);

    // The hosts file to use: the one given, else tolvanir-hosts.ini beside
    // the settings file when it exists, else none (empty text).
    static QString chooseFile(const QString& given, const QString& settingsPath);

    // The host (or host:port) of a key; empty text for an unknown key.
    QString host(const QString& key) const;

    // "http://" + host of the key.
    QString http(const QString& key) const;

    // The root address of a web service (archive.org, a podcast
    // directory): the key's value, a host for https or a whole
    // "scheme://host:port"; else https:// and the default host.
    QUrl service(const QString& key, const QString& defaultHost) const;

    void setHost(const QString& key, const QString& value);

    static QStringList keys();

    const QList<ConnectRoute>& connectRoutes() const { return m_routes; }
    void setConnectRoutes(QList<ConnectRoute> routes) { m_routes = std::move(routes); }

    int pageTimeoutSeconds() const { return m_pageTimeout; }
    int downloadTimeoutSeconds() const { return m_downloadTimeout; }
    void setPageTimeoutSeconds(int seconds) { m_pageTimeout = seconds; }
    void setDownloadTimeoutSeconds(int seconds) { m_downloadTimeout = seconds; }

private:
    QHash<QString, QString> m_hosts;
    QList<ConnectRoute> m_routes;
    int m_pageTimeout = 60;
    int m_downloadTimeout = 1200;
};

}  // namespace tolvanir
