// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/date_list.h"

#include "lists/dates.h"
#include "lists/station_table.h"
#include "lists/text_cuts.h"

namespace tolvanir {
QString Entry::text() const
{
    // The marker's text is added at each call, not stored, so setMarker() changes text() without
    // touching baseText.
    return baseText + markerText(marker);
}

DateList::DateList(int station, int capacity, QObject* parent)
    : QAbstractListModel(parent), m_station(station), m_capacity(capacity)
{
}

QString DateList::text(int index) const
{
    // An index out of range gives empty text, as in every getter here, whereas entry() goes
    // through at().
    return has(index) ? m_entries[index].text() : QString();
}

QString DateList::baseText(int index) const
{
    return has(index) ? m_entries[index].baseText : QString();
}

Marker DateList::marker(int index) const
{
    return has(index) ? m_entries[index].marker : Marker::None;
}

QString DateList::url(int index) const
{
    return has(index) ? m_entries[index].url : QString();
}

QString DateList::pageUrl(int index) const
{
    return has(index) ? m_entries[index].pageUrl : QString();
}

QStringList DateList::texts() const
{
    QStringList out;
    out.reserve(count());
    for (const Entry& e : m_entries)
        out.append(e.text());
    return out;
}

bool DateList::append(const QString& baseText, const QString& url, const QString& pageUrl, Marker marker)
{
    // A full list refuses the entry without telling the views anything.
    if (isFull())
        return false;
    const int row = count();
    // The new row is always the last one, at the old count. Begin and end wrap the append so that
    // attached views see the row only once it exists.
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(Entry{baseText, url, pageUrl, marker});
    endInsertRows();
    return true;
}

void DateList::setMarker(int index, Marker marker)
{
    // Nothing is signalled for a bad index or an unchanged marker.
    if (!has(index) || m_entries[index].marker == marker)
        return;
    m_entries[index].marker = marker;
    changed(index, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void DateList::trimBaseText(int index)
{
    if (!has(index))
        return;
    const QString trimmed = m_entries[index].baseText.trimmed();
    // A base text that is already trimmed is left as it is, and nothing is signalled for it.
    if (trimmed == m_entries[index].baseText)
        return;
    m_entries[index].baseText = trimmed;
    changed(index, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void DateList::setUrl(int index, const QString& url, const QString& pageUrl)
{
    if (!has(index))
        return;
    // Always signalled, even when the addresses are the same, and only in the address roles, since
    // the shown text does not depend on them.
    m_entries[index].url = url;
    m_entries[index].pageUrl = pageUrl;
    changed(index, {UrlRole, PageUrlRole});
}

void DateList::changed(int index, const QList<int>& roles)
{
    const QModelIndex i = createIndex(index, 0);
    Q_EMIT dataChanged(i, i, roles);
}

QString DateList::shownText(int index) const
{
    if (!has(index))
        return QString();
    const Entry& entry = m_entries[index];
    // shownDateLine() turns a base text in the form withWeekday() makes into the date line of the
    // language on, and leaves any other text as it is. The marker follows, and then every control
    // character in the whole text, marker included, becomes a space.
    QString text = shownDateLine(entry.baseText) + markerText(entry.marker);
    for (QChar& c : text) {
        if (isControlCharacter(c))
            c = u' ';
    }
    return text;
}

void DateList::retranslate()
{
    // An empty list signals nothing, since the range would run from row 0 to row -1.
    if (count() > 0)
        Q_EMIT dataChanged(this->index(0), this->index(count() - 1), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int DateList::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant DateList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // Display and accessible text are translated and cleaned, while EditRole gives the raw
        // base text with its marker.
        return shownText(index.row());
    case Qt::EditRole:
        return text(index.row());
    case UrlRole:
        return url(index.row());
    case PageUrlRole:
        return pageUrl(index.row());
    default:
        return {};
    }
}

BroadcastLists::BroadcastLists()
{
    // The vector's position is the station number, which is what operator[] relies on; each list
    // gets its station's capacity.
    for (int s = 0; s < kStationCount; ++s)
        m_lists.push_back(std::make_unique<DateList>(s, stationCapacity(s)));
}

BroadcastLists::~BroadcastLists() = default;

bool BroadcastLists::anyEntries() const
{
    for (const auto& list : m_lists) {
        if (list->count() > 0)
            return true;
    }
    return false;
}

void BroadcastLists::retranslate()
{
    for (const auto& list : m_lists)
        list->retranslate();
}

}  // namespace tolvanir
