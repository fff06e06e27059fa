// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/loopback_server.h"

#include <QString>
#include <QTemporaryDir>

namespace tolvanir::test {

// Certificates made for one test run with the openssl tool: a CA of its
// own and a server certificate it signed for 127.0.0.1 and localhost. The
// CA is trusted only where a test names it (SSL_CERT_FILE, SSL_CERT_DIR).
class TestCertificates {
public:
    // Makes a CA and a server certificate; `name` tells several sets apart.
    explicit TestCertificates(const QString& name = QStringLiteral("Tolvanir test"));

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    // The CA's certificate file, and a folder holding it under its hash
    // name as SSL_CERT_DIR wants it.
    QString caFile() const;
    QString caFolder() const;
    TlsIdentity server() const { return m_server; }

private:
    bool run(const QStringList& arguments);
    QString path(const QString& name) const;

    QTemporaryDir m_dir;
    TlsIdentity m_server;
    bool m_valid = false;
    QString m_error;
};

}  // namespace tolvanir::test
