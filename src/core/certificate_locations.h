// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace tolvanir {

// Where trusted certificates are read from instead of libcurl's built-in
// places (the system's store), read from the environment as the curl tool
// reads it: CURL_CA_BUNDLE names a file and then nothing else is looked at;
// otherwise SSL_CERT_FILE names a file and SSL_CERT_DIR a folder of hashed
// certificates. An empty or unset variable names nothing.
struct CertificateLocations {
    QByteArray file;
    QByteArray folder;
};

CertificateLocations certificateLocationsFromEnvironment();

}  // namespace tolvanir
