// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_certificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace tolvanir::test {
namespace {

// An empty array when the file cannot be opened.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The steps are joined with &&, so the first openssl call that fails stops the rest and leaves its
// message in m_error.
TestCertificates::TestCertificates(const QString& name)
{
    const QString ec = QStringLiteral("ec");
    const QString curve = QStringLiteral("ec_paramgen_curve:prime256v1");
    QFile extensions(path(QStringLiteral("server.ext")));
    extensions.open(QIODevice::WriteOnly);
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                     "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n");
    extensions.close();
    // Three openssl calls: a self-signed CA valid for 2 days, then a server key with its request,
    // then the server certificate signed by the CA with the extensions above. -nodes leaves the
    // keys unencrypted, so the PEM key loads without a passphrase.
    m_valid = run({"req", "-x509", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-days", "2", "-subj",
                   "/CN=" + name + " CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                   "keyUsage=critical,keyCertSign,cRLSign", "-keyout", path("ca.key"), "-out", path("ca.pem")})
        && run({"req", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-subj", "/CN=localhost", "-keyout",
                path("server.key"), "-out", path("server.csr")})
        && run({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
                "-CAcreateserial", "-days", "2", "-extfile", path("server.ext"), "-out", path("server.pem")})
        && QDir(m_dir.path()).mkpath(QStringLiteral("hashed"));
    if (!m_valid)
        return;
    QProcess hash;
    hash.start(QStringLiteral("openssl"), {"x509", "-hash", "-noout", "-in", path("ca.pem")});
    // The subject hash printed by openssl names the copy "<hash>.0" in the hashed folder, the
    // lookup name OpenSSL uses for a CA directory. A failure here clears m_valid without setting
    // m_error.
    m_valid = hash.waitForFinished(30000) && hash.exitCode() == 0
        && QFile::copy(path("ca.pem"), caFolder() + '/' + QString::fromLatin1(hash.readAllStandardOutput().trimmed()) + ".0");
    // The server identity is filled in even when the hash step failed; isValid tells the two cases
    // apart.
    m_server = {contents(path("server.pem")), contents(path("server.key"))};
}

QString TestCertificates::caFile() const
{
    return path(QStringLiteral("ca.pem"));
}

QString TestCertificates::caFolder() const
{
    return path(QStringLiteral("hashed"));
}

bool TestCertificates::run(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    // A run that takes over 30 seconds, crashes or exits non-zero fails, with an error naming the
    // subcommand, such as "openssl req: ...".
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1: %2").arg(arguments.value(0), QString::fromLocal8Bit(openssl.readAllStandardError()));
        return false;
    }
    return true;
}

QString TestCertificates::path(const QString& name) const
{
    return m_dir.filePath(name);
}

}  // namespace tolvanir::test
