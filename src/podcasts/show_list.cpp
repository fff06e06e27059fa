// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/show_list.h"

#include "podcasts/episode_text.h"

#include <algorithm>

namespace tolvanir {

ShowList::ShowList(QObject* parent) : QAbstractListModel(parent) {}

ShowList::~ShowList() = default;

QString ShowList::text(int row) const
{
    if (!has(row))
        return {};
    const Show& show = *m_shows[row];
    // The show's line is built on each call from its episode list's current counts, so it never
    // needs a stored copy.
    return showLineText(show.subscription.title, show.episodes->count(), show.episodes->freshCount(),
                        show.episodes->newest());
}

int ShowList::indexOf(const QString& url) const
{
    // A linear scan; with two shows of one address, the earlier row wins.
    for (int row = 0; row < count(); ++row) {
        if (m_shows[row]->subscription.url == url)
            return row;
    }
    return -1;
}

QList<Subscription> ShowList::subscriptions() const
{
    // Pointers are sorted, not the shows, so the list's own order and rows stay untouched.
    std::vector<const Show*> shows;
    shows.reserve(m_shows.size());
    for (const auto& show : m_shows)
        shows.push_back(show.get());
    // Position is a counter that only grows, so each value is unique and the order is total even
    // though std::sort is not stable.
    std::sort(shows.begin(), shows.end(), [](const Show* a, const Show* b) { return a->position < b->position; });
    QList<Subscription> out;
    out.reserve(count());
    for (const Show* show : shows)
        out.append(show->subscription);
    return out;
}

int ShowList::freshCount(int row) const
{
    return has(row) ? m_shows[row]->episodes->freshCount() : 0;
}

bool ShowList::autoDownload(int row) const
{
    return has(row) && m_shows[row]->autoDownload;
}

void ShowList::setAutoDownload(int row, bool on)
{
    if (has(row))
        m_shows[row]->autoDownload = on;
}

void ShowList::setNewsFirst(bool on)
{
    // Setting the same value neither re-sorts nor signals.
    if (m_newsFirst == on)
        return;
    m_newsFirst = on;
    sortShows();
}

// Puts the shows in the order chosen; a view's selection follows its show.
void ShowList::sortShows()
{
    std::vector<Show*> before;
    for (const auto& show : m_shows)
        before.push_back(show.get());
    std::vector<Show*> after = before;
    const bool newsFirst = m_newsFirst;
    // Shows with any new episode go first, then ties fall to position. For example, A (position 0,
    // none new), B (1, two new) and C (2, none new) become B, A, C.
    std::sort(after.begin(), after.end(), [newsFirst](const Show* a, const Show* b) {
        if (newsFirst) {
            const bool aFresh = a->episodes->freshCount() > 0;
            const bool bFresh = b->episodes->freshCount() > 0;
            if (aFresh != bFresh)
                return aFresh;
        }
        return a->position < b->position;
    });
    // An unchanged order tells views nothing.
    if (after == before)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes (a view's selection and current item) are read after the about-to-change
    // signal and tied to their shows by the old order.
    const QModelIndexList persistent = persistentIndexList();
    QList<Show*> persistentShows;
    for (const QModelIndex& index : persistent)
        persistentShows.append(before[size_t(index.row())]);
    std::vector<std::unique_ptr<Show>> sorted;
    // Ownership moves into the new order. Each owned pointer is matched once, leaving the
    // moved-from entries empty before m_shows is replaced.
    for (Show* show : after) {
        for (auto& owned : m_shows) {
            if (owned.get() == show) {
                sorted.push_back(std::move(owned));
                break;
            }
        }
    }
    m_shows = std::move(sorted);
    // Each persistent index is moved to the row its show now has.
    for (qsizetype i = 0; i < persistent.size(); ++i) {
        const auto place = std::find(after.begin(), after.end(), persistentShows[i]);
        changePersistentIndex(persistent[i], index(int(place - after.begin()), 0));
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ShowList::freshCountChanged(const EpisodeList* list)
{
    for (int row = 0; row < count(); ++row) {
        // Only the list that sent the signal gets its line redrawn.
        if (m_shows[row]->episodes.get() == list) {
            lineChanged(row);
            break;
        }
    }
    // A show's gaining or losing its last new episode can move it when news comes first.
    if (m_newsFirst)
        sortShows();
}

int ShowList::append(const Subscription& subscription)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    auto show = std::make_unique<Show>();
    show->subscription = subscription;
    show->episodes = std::make_unique<EpisodeList>();
    // Positions are never reused, so a show appended after a removal still sorts last among the
    // subscriptions.
    show->position = m_nextPosition++;
    const EpisodeList* list = show->episodes.get();
    // The list pointer is captured so that the handler can find the show's current row, whatever
    // sorting has done.
    connect(list, &EpisodeList::freshCountChanged, this, [this, list] { freshCountChanged(list); });
    m_shows.push_back(std::move(show));
    endInsertRows();
    if (m_newsFirst)
        sortShows();
    // The new show may have moved when sorted by news, so its row is looked up again rather than
    // taken from the row it was inserted at.
    return indexOf(subscription.url);
}

void ShowList::remove(int row)
{
    if (!has(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    std::unique_ptr<Show> gone = std::move(m_shows[row]);
    m_shows.erase(m_shows.begin() + row);
    endRemoveRows();
    // Disconnected first so that the list, pending deletion, sends no more changes to this list.
    gone->episodes->disconnect(this);
    gone->episodes.release()->deleteLater();  // a view may still hold it until it is told
}

void ShowList::setTitle(int row, const QString& title)
{
    // An empty title is ignored, and an unchanged one tells views nothing.
    if (!has(row) || title.isEmpty() || m_shows[row]->subscription.title == title)
        return;
    m_shows[row]->subscription.title = title;
    lineChanged(row);
}

int ShowList::merge(int row, const QList<Episode>& episodes, const EpisodeList::MarkerOf& markerOf,
                    const EpisodeList::FlagsOf& flagsOf)
{
    if (!has(row))
        return 0;
    const int added = m_shows[row]->episodes->merge(episodes, markerOf, flagsOf);
    // The line changes only when episodes were added.
    if (added > 0)
        lineChanged(row);
    return added;
}

void ShowList::retranslate()
{
    // Every episode list is retranslated before views are told that every show line changed.
    for (const auto& show : m_shows)
        show->episodes->retranslate();
    if (!m_shows.empty())
        Q_EMIT dataChanged(index(0, 0), index(count() - 1, 0), {Qt::DisplayRole, Qt::AccessibleTextRole});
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
