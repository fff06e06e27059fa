// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_list.h"

#include "podcasts/episode_text.h"

#include <algorithm>

namespace tolvanir {
namespace {

// Whether a comes before b newest first: the later moment first, episodes
// without a date after all dated ones.
bool newerThan(const Episode& a, const Episode& b)
{
    if (a.published.isValid() != b.published.isValid())
        return a.published.isValid();
    return a.published.isValid() && a.published.toMSecsSinceEpoch() > b.published.toMSecsSinceEpoch();
}

}  // namespace

const QString& EpisodeItem::base() const
{
    if (baseText.isEmpty())
        baseText = episodeBaseText(episode);
    return baseText;
}

QString EpisodeItem::text() const
{
    return base() + markerText(marker);
}

EpisodeList::EpisodeList(QObject* parent) : QAbstractListModel(parent) {}

QString EpisodeList::text(int row) const
{
    return has(row) ? m_items[row].text() : QString();
}

QString EpisodeList::baseText(int row) const
{
    return has(row) ? m_items[row].base() : QString();
}

Marker EpisodeList::marker(int row) const
{
    return has(row) ? m_items[row].marker : Marker::None;
}

int EpisodeList::indexOf(const QString& audioUrl) const
{
    if (!m_audioUrls.contains(audioUrl))
        return -1;
    for (int row = 0; row < count(); ++row) {
        if (m_items[row].episode.audioUrl == audioUrl)
            return row;
    }
    return -1;
}

QDateTime EpisodeList::newest() const
{
    return m_items.isEmpty() ? QDateTime() : m_items.first().episode.published;
}

void EpisodeList::setMarker(int row, Marker marker)
{
    if (!has(row) || m_items[row].marker == marker)
        return;
    m_items[row].marker = marker;
    const QModelIndex i = index(row, 0);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int EpisodeList::merge(const QList<Episode>& episodes, const MarkerOf& markerOf)
{
    QList<EpisodeItem> added;
    QSet<QString> seen;
    for (const Episode& e : episodes) {
        if (e.audioUrl.isEmpty() || m_audioUrls.contains(e.audioUrl) || seen.contains(e.audioUrl))
            continue;
        seen.insert(e.audioUrl);
        added.append(EpisodeItem{e, markerOf ? markerOf(e) : Marker::None, QString()});
    }
    std::stable_sort(added.begin(), added.end(),
                     [](const EpisodeItem& a, const EpisodeItem& b) { return newerThan(a.episode, b.episode); });
    if (m_items.isEmpty()) {
        insertAt(0, added);
        return int(added.size());
    }
    for (const EpisodeItem& item : added) {
        const auto place = std::upper_bound(m_items.cbegin(), m_items.cend(), item,
                                            [](const EpisodeItem& a, const EpisodeItem& b) {
                                                return newerThan(a.episode, b.episode);
                                            });
        insertAt(int(place - m_items.cbegin()), {item});
    }
    return int(added.size());
}

void EpisodeList::insertAt(int row, QList<EpisodeItem> items)
{
    if (items.isEmpty())
        return;
    beginInsertRows(QModelIndex(), row, row + int(items.size()) - 1);
    for (const EpisodeItem& item : items)
        m_audioUrls.insert(item.episode.audioUrl);
    m_items.insert(row, items.size(), EpisodeItem{});
    std::move(items.begin(), items.end(), m_items.begin() + row);
    endInsertRows();
}

int EpisodeList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant EpisodeList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !has(index.row()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::EditRole:
        return text(index.row());
    case AudioUrlRole:
        return m_items[index.row()].episode.audioUrl;
    default:
        return {};
    }
}

}  // namespace tolvanir
