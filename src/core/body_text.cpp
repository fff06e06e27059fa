// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_text.h"

#include <QList>
#include <QStringDecoder>

namespace tolvanir {
namespace {

// Turns a response body into text. The charset parameter is taken from a Content-Type value: the
// first one found, its name matched in any case, with one layer of surrounding quotes removed. The
// body is then decoded with it, or as UTF-8.
QByteArray charsetOf(const QByteArray& contentType)
{
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            QByteArray value = p.mid(8).trimmed();
            if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

}  // namespace

QString decodeBody(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        // A name QStringDecoder does not know leaves it invalid, so decoding falls through to
        // UTF-8.
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

}  // namespace tolvanir
