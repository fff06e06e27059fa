// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/network_config.h"
#include "lists/page_source.h"

#include <QHash>
#include <QStringList>

namespace tolvanir::test {

// Text of a file under tests/fixtures (UTF-8).
QString fixtureText(const QString& relativePath);

// The text with every "{host:KEY}" replaced by the configured host of that
// key, so that fixture pages and expected lines can name the hosts.
QString withHosts(QString text, const NetworkConfig& net);
QStringList withHosts(QStringList lines, const NetworkConfig& net);

// Pages served from fixture text, by address; an unknown address counts as a
// failed page (empty text, recorded).
class FixturePages : public PageSource {
public:
    void set(const QString& url, const QString& text) { m_pages.insert(url, text); }
    // The page at `url` comes from `address` after a redirect.
    void redirect(const QString& url, const QString& address) { m_finalAddresses.insert(url, address); }
    FetchedPage page(const QString& url) override;

    QStringList asked;
    QStringList failed;

private:
    QHash<QString, QString> m_pages;
    QHash<QString, QString> m_finalAddresses;
};

// Hosts that lead nowhere but tell the stations apart: every key gets
// "127.0.0.1:<port>" with a port of its own, on which nothing listens.
NetworkConfig unreachableHosts();

}  // namespace tolvanir::test
