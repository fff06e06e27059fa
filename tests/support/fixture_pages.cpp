// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture_pages.h"

#include <QFile>

namespace tolvanir::test {

QString fixtureText(const QString& relativePath)
{
    // TOLVANIR_FIXTURES is the fixtures folder given at build time; a missing file stops the whole
    // run through qFatal instead of returning empty text.
    QFile file(QStringLiteral(TOLVANIR_FIXTURES "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(relativePath));
    return QString::fromUtf8(file.readAll());
}

QString withHosts(QString text, const NetworkConfig& net)
{
    // Placeholders for names not in keys() are left as they are.
    for (const QString& key : NetworkConfig::keys())
        text.replace(QStringLiteral("{host:") + key + QLatin1Char('}'), net.host(key));
    return text;
}

QStringList withHosts(QStringList lines, const NetworkConfig& net)
{
    for (QString& line : lines)
        line = withHosts(line, net);
    return lines;
}

FetchedPage FixturePages::page(const QString& url)
{
    asked.append(url);
    const auto it = m_pages.constFind(url);
    // An unknown address is recorded in failed and answered with empty text at the asked address;
    // a known one takes its redirect target, if one was set.
    if (it == m_pages.constEnd()) {
        failed.append(url);
        return {QString(), url};
    }
    return {*it, m_finalAddresses.value(url, url)};
}

NetworkConfig unreachableHosts()
{
    NetworkConfig config;
    int port = 1;
    for (const QString& key : NetworkConfig::keys())
        config.setHost(key, QStringLiteral("127.0.0.1:%1").arg(port++));
    // These are set after the loop, so the two keys end with these addresses whatever keys()
    // holds.
    config.setHost(QStringLiteral("hp_broadcasts"), QStringLiteral("http://127.0.0.1:9/broadcasts"));
    config.setHost(QStringLiteral("hp_program"), QStringLiteral("http://127.0.0.1:9/program"));
    return config;
}

}  // namespace tolvanir::test
