// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QXmlStreamReader>

namespace tolvanir {

// The deepest nesting the XML readers take: of elements, and of entities
// that name one another. Real feeds and OPML files nest fewer than 20
// levels; a document nested deeper is refused with its reason, so that no
// reader's work or stack grows with the depth a hostile document chooses.
constexpr int kDeepestNesting = 256;

// Follows how deep an XML reader stands, token by token.
class ElementDepth {
public:
    // Takes the token just read; false once an element stands deeper than
    // kDeepestNesting.
    bool take(QXmlStreamReader::TokenType token)
    {
        if (token == QXmlStreamReader::StartElement)
            ++m_depth;
        else if (token == QXmlStreamReader::EndElement && m_depth > 0)
            --m_depth;
        return m_depth <= kDeepestNesting;
    }

private:
    int m_depth = 0;
};

}  // namespace tolvanir
