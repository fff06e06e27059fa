// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QXmlStreamEntityDeclarations>

namespace tolvanir {

// Whether the references to a document's own entities in `text` (the
// document, or what follows its DTD) expand to at most `budget` characters
// in all. Each entity counts with its replacement text fully expanded; the
// XML reader bounds one expansion, this bounds them together, so that a
// billion-laughs document, or millions of references to one long entity,
// is refused before anything is expanded. Stops as soon as the budget is
// spent. An entity that names itself, or entities that name others more
// than kDeepestNesting deep, spend the whole budget.
bool entityExpansionWithin(const QXmlStreamEntityDeclarations& declarations, QStringView text, qint64 budget);

// The same over a document's UTF-8 bytes.
bool entityExpansionWithin(const QXmlStreamEntityDeclarations& declarations, QByteArrayView utf8, qint64 budget);

}  // namespace tolvanir
