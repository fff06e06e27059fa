// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/search_results.h"

#include "podcasts/episode_text.h"
#include "podcasts/show_list.h"

namespace tolvanir {

// The show list's rows move and vanish independently of the results, so any insertion or removal
// rebuilds the per-list watches: a new show's list is then watched, and a removed one's is no
// longer.
SearchResults::SearchResults(ShowList& shows, QObject* parent) : QAbstractListModel(parent), m_shows(shows)
{
    connect(&m_shows, &QAbstractItemModel::rowsInserted, this, &SearchResults::watchLists);
    connect(&m_shows, &QAbstractItemModel::rowsRemoved, this, &SearchResults::watchLists);
}

void SearchResults::setHits(QList<SearchHit> hits)
{
    beginResetModel();
    m_hits = std::move(hits);
    endResetModel();
    watchLists();
}

// A line changes with its episode's marker or flags, whichever show it is of.
void SearchResults::watchLists()
{
    // Drops every connection made before, so no list is ever watched twice.
    for (const auto& watch : m_watches)
        disconnect(watch);
    m_watches.clear();
    // With no hits there are no lines to refresh, so no list is watched.
    if (m_hits.isEmpty())
        return;
    for (int s = 0; s < m_shows.count(); ++s)
        m_watches.append(connect(&m_shows.episodes(s), &QAbstractItemModel::dataChanged, this, &SearchResults::allChanged));
    // A show added or removed can change a line's title and episode text, so views redraw every
    // line now.
    allChanged();
}

void SearchResults::allChanged()
{
    if (!m_hits.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(count() - 1, 0), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

std::pair<int, int> SearchResults::place(int row) const
{
    if (row < 0 || row >= count())
        return {-1, -1};
    const SearchHit& hit = m_hits[row];
    // The show is found again by its feed address on each call, because rows move when the list is
    // sorted by news.
    const int show = m_shows.indexOf(hit.feedUrl);
    if (show < 0)
        return {-1, -1};
    return {show, m_shows.episodes(show).indexOfIdentity(episodeIdentity(hit.episode))};
}

QString SearchResults::text(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const auto [show, episode] = place(row);
    // A result whose episode is still listed takes that list's line with its current marks;
    // otherwise the line is made from the hit itself. Likewise the title comes from the
    // subscription when the show is still followed, else from the hit.
    const QString line = episode >= 0 ? m_shows.episodes(show).text(episode) : episodeBaseText(m_hits[row].episode);
    const QString title = show >= 0 ? m_shows.subscription(show).title : m_hits[row].showTitle;
    return showTitleText(title) + lineSeparator() + line;
}

int SearchResults::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SearchResults::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return text(index.row());
}

}  // namespace tolvanir
