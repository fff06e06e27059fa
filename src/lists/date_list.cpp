// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/date_list.h"

#include "core/station_table.h"
#include "lists/text_cuts.h"

namespace tolvanir {

DateList::DateList(int station, int capacity, QObject* parent)
    : QAbstractListModel(parent), m_station(station), m_capacity(capacity)
{
}

bool DateList::append(const QString& text, const QString& url, const QString& pageUrl)
{
    if (isFull())
        return false;
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_texts.append(text);
    m_urls.append(url);
    m_pageUrls.append(pageUrl);
    endInsertRows();
    return true;
}

void DateList::setText(int index, const QString& text)
{
    if (index < 0 || index >= count() || m_texts[index] == text)
        return;
    m_texts[index] = text;
    const QModelIndex i = createIndex(index, 0);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void DateList::setUrl(int index, const QString& url, const QString& pageUrl)
{
    if (index < 0 || index >= count())
        return;
    m_urls[index] = url;
    m_pageUrls[index] = pageUrl;
    const QModelIndex i = createIndex(index, 0);
    Q_EMIT dataChanged(i, i, {UrlRole, PageUrlRole});
}

QString DateList::shownText(int index) const
{
    QString text = m_texts.value(index);
    for (QChar& c : text) {
        if (isControlCharacter(c))
            c = u' ';
    }
    return text;
}

int DateList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DateList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shownText(index.row());
    case Qt::EditRole:
        return m_texts[index.row()];
    case UrlRole:
        return m_urls[index.row()];
    case PageUrlRole:
        return m_pageUrls[index.row()];
    default:
        return {};
    }
}

BroadcastLists::BroadcastLists()
{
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

}  // namespace tolvanir
