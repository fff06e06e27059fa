// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tolvanir {

// An XML document's bytes as text: a byte-order mark first (UTF-8,
// UTF-16, UTF-32), else the encoding its declaration names (any the
// system's converters know, ISO-8859-x and windows-125x among them), else
// UTF-8, with characters XML does not allow (C0 controls other than tab
// and line breaks, U+FFFE, U+FFFF) left out.
struct DecodedXml {
    QString text;
    QString error;  // in words, when the encoding is unknown
};

DecodedXml decodeXml(const QByteArray& bytes);

// Whether the bytes are UTF-8 by their mark, their declaration or by
// default, so that the XML reader may take them as they are.
bool isUtf8Xml(const QByteArray& bytes);

// The encoding named in an XML declaration at the start of the bytes
// (read as ASCII); empty when there is none.
QByteArray declaredEncoding(const QByteArray& bytes);

}  // namespace tolvanir
