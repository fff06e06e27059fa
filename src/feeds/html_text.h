// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace tolvanir {

// The character an HTML entity name stands for ("nbsp", "eacute", "scirc"),
// or an empty text when the name is not one of the common ones.
QString htmlEntityText(QStringView name);

// The text with its character references (&amp; &#233; &#xE9; and the
// common named ones) replaced; unknown names stay as they are written.
QString decodeHtmlEntities(QStringView text);

// HTML made into one line of plain text: tags removed, references
// replaced, every run of white space made one blank, trimmed.
QString plainTextOfHtml(QStringView html);

}  // namespace tolvanir
