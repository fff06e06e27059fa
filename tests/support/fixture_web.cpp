// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture_web.h"

#include "support/fake_web.h"
#include "support/fixture_pages.h"

#include <algorithm>

namespace tolvanir::test {

FixtureWeb::FixtureWeb()
{
    // Each key gets its own site on the server, and that site's address becomes the key's host;
    // the two hp_ keys then get addresses that carry a path.
    for (const QString& key : NetworkConfig::keys())
        m_network.setHost(key, m_server.addSite(key));
    m_network.setHost(QStringLiteral("hp_broadcasts"), m_server.url(QStringLiteral("hp_broadcasts"), QStringLiteral("/radio/")));
    m_network.setHost(QStringLiteral("hp_program"), m_server.url(QStringLiteral("hp_program"), QStringLiteral("/tolvanir/")));
    m_network.setPageTimeoutSeconds(10);
    m_network.setDownloadTimeoutSeconds(10);
}

// Writes the hosts in INI form, one key=host line per key, then the page timeout: 5 gives
// page_timeout=5 under [network].
QString FixtureWeb::hostsFileText(int pageTimeoutSeconds) const
{
    QString text = QStringLiteral("[hosts]\n");
    for (const QString& key : NetworkConfig::keys())
        text += key + QLatin1Char('=') + m_network.host(key) + QLatin1Char('\n');
    text += QStringLiteral("[network]\npage_timeout=%1\n").arg(pageTimeoutSeconds);
    return text;
}

void FixtureWeb::serveFixtureRoutes()
{
    // Each route line holds a host key, a path and a page file, separated by spaces; lines with
    // any other number of parts are skipped, and the page's host placeholders are filled before it
    // is served.
    for (const QString& line : fixtureLines(QStringLiteral("list-mode/routes.txt"))) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3)
            serve(parts[0], parts[1], withHosts(fixtureText(QStringLiteral("pages/") + parts[2]), m_network).toUtf8());
    }
}

QStringList FixtureWeb::expectedEntries() const
{
    return withHosts(fixtureLines(QStringLiteral("list-mode/expected.tsv")), m_network);
}

void FixtureWeb::serve(const QString& hostKey, const QString& path, const QByteArray& body)
{
    Reply reply;
    // Only the body is set; the rest of the reply keeps Reply's defaults.
    reply.body = body;
    m_server.setReply(hostKey, path, reply);
}

QStringList fixtureLines(const QString& relativePath)
{
    QStringList out;
    for (const QString& line : fixtureText(relativePath).split(QLatin1Char('\n'))) {
        // Blank or whitespace-only lines and lines whose first character is '#' are dropped; an
        // indented '#' line is kept, because the check runs on the untrimmed line.
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            out.append(line);
    }
    return out;
}

QHash<QString, QString> fixtureRoutes(const NetworkConfig& net)
{
    QHash<QString, QString> out;
    for (const QString& line : fixtureLines(QStringLiteral("list-mode/routes.txt"))) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3)
            out.insert(net.http(parts[0]) + parts[1], withHosts(fixtureText(QStringLiteral("pages/") + parts[2]), net));
    }
    return out;
}

QHash<int, int> expectedEntryCounts()
{
    QHash<int, int> out;
    for (const QString& line : fixtureLines(QStringLiteral("list-mode/expected.tsv")))
        ++out[line.section(QLatin1Char('\t'), 0, 0).toInt()];
    return out;
}

void answerFixturePagesBut(FakeWebClient& web, const NetworkConfig& net, const QStringList& silentHosts)
{
    const QHash<QString, QString> pages = fixtureRoutes(net);
    for (const auto& job : web.started) {
        // Jobs already deleted or finished are left alone, so calling this again answers only new
        // jobs.
        if (!job || job->isFinished())
            continue;
        const QString url = job->request().url;
        // Jobs on a silent host stay open for the test to drive; every other job succeeds with its
        // page or fails with 404.
        if (std::any_of(silentHosts.begin(), silentHosts.end(),
                        [&](const QString& host) { return url.startsWith("http://" + host + "/"); }))
            continue;
        if (pages.contains(url))
            job->succeed(pages.value(url));
        else
            job->failWith(FetchFailure::HttpStatus, "404 Not Found");
    }
}

}  // namespace tolvanir::test
