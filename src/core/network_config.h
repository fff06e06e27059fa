// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace tolvanir {

class IniText;

// The hosts of every station and service, and the request time-outs. Each
// host has a built-in default; a hosts file (section [hosts], one key per
// host, a host or host:port each; section [network] with page_timeout and
// download_timeout in seconds) overrides them.
class NetworkConfig {
public:
    NetworkConfig();

    using Warning = std::function<void(const QString&)>;

    // Time-outs are accepted from 1 second to one day.
    static constexpr int kMinTimeoutSeconds = 1;
    static constexpr int kMaxTimeoutSeconds = 86400;

    // Defaults, overridden by the file's values. A missing or unreadable file
    // leaves the defaults. A time-out that is no number of seconds in the
    // accepted range is reported once through `warn` (by default on standard
    // error) and the default is used.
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

    void setHost(const QString& key, const QString& value);

    static QStringList keys();

    int pageTimeoutSeconds() const { return m_pageTimeout; }
    int downloadTimeoutSeconds() const { return m_downloadTimeout; }
    void setPageTimeoutSeconds(int seconds) { m_pageTimeout = seconds; }
    void setDownloadTimeoutSeconds(int seconds) { m_downloadTimeout = seconds; }

private:
    QHash<QString, QString> m_hosts;
    int m_pageTimeout = 60;
    int m_downloadTimeout = 1200;
};

}  // namespace tolvanir
