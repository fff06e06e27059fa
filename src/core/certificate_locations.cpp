// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/certificate_locations.h"

#include <QtGlobal>

namespace tolvanir {

// Checks CURL_CA_BUNDLE first and returns at once with it as the file when set; only otherwise are
// SSL_CERT_FILE and SSL_CERT_DIR copied, each possibly empty.
CertificateLocations certificateLocationsFromEnvironment()
{
    CertificateLocations where;
    const QByteArray bundle = qgetenv("CURL_CA_BUNDLE");
    if (!bundle.isEmpty()) {
        where.file = bundle;
        return where;
    }
    where.file = qgetenv("SSL_CERT_FILE");
    where.folder = qgetenv("SSL_CERT_DIR");
    return where;
}

}  // namespace tolvanir
