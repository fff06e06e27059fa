// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/network_config.h"
#include "support/loopback_server.h"

#include <QHash>
#include <QStringList>

namespace tolvanir::test {

// A fixture web on loopback: every host of the configuration is a site of
// its own on one loopback server.
class FixtureWeb {
public:
    FixtureWeb();

    LoopbackServer& server() { return m_server; }
    const NetworkConfig& network() const { return m_network; }

    // The hosts file text that points every host here.
    QString hostsFileText(int pageTimeoutSeconds) const;

    // Serves the pages listed in tests/fixtures/list-mode/routes.txt, with
    // "{host:KEY}" in them naming this web's hosts.
    void serveFixtureRoutes();

    // The lines of tests/fixtures/list-mode/expected.tsv for this web.
    QStringList expectedEntries() const;

    // Serves a text at a path of a host key's site.
    void serve(const QString& hostKey, const QString& path, const QByteArray& body);

private:
    LoopbackServer m_server;
    NetworkConfig m_network;
};

// The non-empty, non-comment lines of a fixture file.
QStringList fixtureLines(const QString& relativePath);

// The pages of tests/fixtures/list-mode/routes.txt by their addresses on
// these hosts, with "{host:KEY}" in them naming the hosts.
QHash<QString, QString> fixtureRoutes(const NetworkConfig& net);

class FakeWebClient;
// Answers every transfer of the fake web still running, except those of the
// hosts given (which stay silent): the fixture page of its address where
// there is one, else a 404.
void answerFixturePagesBut(FakeWebClient& web, const NetworkConfig& net, const QStringList& silentHosts = {});

// How many entries tests/fixtures/list-mode/expected.tsv holds for each
// station.
QHash<int, int> expectedEntryCounts();

}  // namespace tolvanir::test
