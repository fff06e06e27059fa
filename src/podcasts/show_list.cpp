// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/show_list.h"

#include "podcasts/episode_text.h"

namespace tolvanir {

ShowList::ShowList(QObject* parent) : QAbstractListModel(parent) {}

ShowList::~ShowList() = default;

QString ShowList::text(int row) const
{
    if (!has(row))
        return {};
    const Show& show = *m_shows[row];
    return showLineText(show.subscription.title, show.episodes->count(), show.episodes->newest());
}

int ShowList::indexOf(const QString& url) const
{
    for (int row = 0; row < count(); ++row) {
        if (m_shows[row]->subscription.url == url)
            return row;
    }
    return -1;
}

QList<Subscription> ShowList::subscriptions() const
{
    QList<Subscription> out;
    out.reserve(count());
    for (const auto& show : m_shows)
        out.append(show->subscription);
    return out;
}

int ShowList::append(const Subscription& subscription)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    auto show = std::make_unique<Show>();
    show->subscription = subscription;
    show->episodes = std::make_unique<EpisodeList>();
    m_shows.push_back(std::move(show));
    endInsertRows();
    return row;
}

void ShowList::remove(int row)
{
    if (!has(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    std::unique_ptr<Show> gone = std::move(m_shows[row]);
    m_shows.erase(m_shows.begin() + row);
    endRemoveRows();
    gone->episodes.release()->deleteLater();  // a view may still hold it until it is told
}

void ShowList::setTitle(int row, const QString& title)
{
    if (!has(row) || title.isEmpty() || m_shows[row]->subscription.title == title)
        return;
    m_shows[row]->subscription.title = title;
    lineChanged(row);
}

int ShowList::merge(int row, const QList<Episode>& episodes, const EpisodeList::MarkerOf& markerOf)
{
    if (!has(row))
        return 0;
    const int added = m_shows[row]->episodes->merge(episodes, markerOf);
    if (added > 0)
        lineChanged(row);
    return added;
}

void ShowList::lineChanged(int row)
{
    const QModelIndex i = index(row, 0);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int ShowList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ShowList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !has(index.row()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return text(index.row());
    return {};
}

}  // namespace tolvanir
