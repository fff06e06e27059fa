// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tolvanir {

// Decodes a body by the charset of a Content-Type header value; UTF-8 when
// none is declared or the charset is unknown.
QString decodeBody(const QByteArray& body, const QByteArray& contentType);

}  // namespace tolvanir
