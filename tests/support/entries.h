// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/date_list.h"

#include <QString>

namespace tolvanir::test {

// An entry written as a user sees it: "ondo#" is the entry "ondo", reserved;
// "ondo*" saved; "ondo@" being downloaded.
inline Entry shownEntry(const QString& text)
{
    Entry entry;
    entry.baseText = text;
    if (text.isEmpty())
        return entry;
    switch (text.back().unicode()) {
    case u'*':
        entry.marker = Marker::Saved;
        break;
    case u'#':
        entry.marker = Marker::Reserved;
        break;
    case u'@':
        entry.marker = Marker::Downloading;
        break;
    default:
        return entry;
    }
    entry.baseText.chop(1);
    return entry;
}

// Appends an entry written as a user sees it; returns its index.
inline int appendShown(DateList& list, const QString& text, const QString& url, const QString& page = QString())
{
    const Entry entry = shownEntry(text);
    list.append(entry.baseText, url, page, entry.marker);
    return list.count() - 1;
}

}  // namespace tolvanir::test
