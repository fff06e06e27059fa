// SPDX-License-Identifier: GPL-3.0-or-later
#include "podcasts/episode_list.h"

#include "podcasts/episode_text.h"

#include <algorithm>

namespace tolvanir {

bool newerThan(const Episode& a, const Episode& b)
{
    // Any dated episode comes before an undated one.
    if (a.published.isValid() != b.published.isValid())
        return a.published.isValid();
    // Two undated episodes, or two with the same millisecond, give false both ways, so a stable
    // sort keeps their order.
    return a.published.isValid() && a.published.toMSecsSinceEpoch() > b.published.toMSecsSinceEpoch();
}

const QString& EpisodeItem::base() const
{
    // Empty text means not yet made; clearing it in retranslate() makes it again.
    if (baseText.isEmpty())
        baseText = episodeBaseText(episode);
    return baseText;
}

QString EpisodeItem::text() const
{
    return episodeLineText(base(), flags, marker);
}

EpisodeList::EpisodeList(QObject* parent) : QAbstractListModel(parent) {}

QString EpisodeList::text(int row) const
{
    // A row out of range gives empty text.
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

EpisodeFlags EpisodeList::flags(int row) const
{
    return has(row) ? m_items[row].flags : EpisodeFlags{};
}

int EpisodeList::indexOf(const QString& audioUrl) const
{
    // The set answers "absent" at once; a present address still needs a scan of the rows.
    if (!m_audioUrls.contains(audioUrl))
        return -1;
    for (int row = 0; row < count(); ++row) {
        if (m_items[row].episode.audioUrl == audioUrl)
            return row;
    }
    return -1;
}

int EpisodeList::indexOfIdentity(const QString& identity) const
{
    if (!m_identities.contains(identity))
        return -1;
    for (int row = 0; row < count(); ++row) {
        if (episodeIdentity(m_items[row].episode) == identity)
            return row;
    }
    return -1;
}

QDateTime EpisodeList::newest() const
{
    // Rows are kept newest first, so the first row holds the latest date; a list with no dated
    // episode gives an invalid time.
    return m_items.isEmpty() ? QDateTime() : m_items.first().episode.published;
}

void EpisodeList::lineChanged(int row)
{
    const QModelIndex i = index(row, 0);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void EpisodeList::retranslate()
{
    // baseText is mutable, so it can be cleared through a const reference.
    for (const EpisodeItem& item : std::as_const(m_items))
        item.baseText.clear();
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(count() - 1, 0), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void EpisodeList::setMarker(int row, Marker marker)
{
    if (!has(row) || m_items[row].marker == marker)
        return;
    m_items[row].marker = marker;
    lineChanged(row);
}

void EpisodeList::setFlags(int row, EpisodeFlags flags)
{
    if (!has(row) || m_items[row].flags == flags)
        return;
    const bool freshChanged = m_items[row].flags.fresh != flags.fresh;
    m_items[row].flags = flags;
    // The count changes only when "fresh" flips, so setting other flags leaves it as it is.
    if (freshChanged)
        m_freshCount += flags.fresh ? 1 : -1;
    lineChanged(row);
    if (freshChanged)
        Q_EMIT freshCountChanged();
}

// An episode known by its guid that comes under a new audio address.
void EpisodeList::takeAudioUrl(int row, const QString& audioUrl)
{
    // merge() calls this only when no other row holds the new address.
    Episode& episode = m_items[row].episode;
    m_audioUrls.remove(episode.audioUrl);
    episode.audioUrl = audioUrl;
    m_audioUrls.insert(audioUrl);
}

int EpisodeList::merge(const QList<Episode>& episodes, const MarkerOf& markerOf, const FlagsOf& flagsOf)
{
    QList<EpisodeItem> added;
    QSet<QString> seen;
    QSet<QString> seenAudio;
    for (const Episode& e : episodes) {
        const QString& identity = episodeIdentity(e);
        // Within one batch the first episode of an identity or address wins; later duplicates and
        // episodes with no address are skipped.
        if (e.audioUrl.isEmpty() || seen.contains(identity) || seenAudio.contains(e.audioUrl))
            continue;
        seen.insert(identity);
        seenAudio.insert(e.audioUrl);
        if (m_identities.contains(identity)) {
            const int row = indexOfIdentity(identity);
            // A known episode changes only its address, and only to one that no other row holds,
            // so addresses stay unique in the list.
            if (m_items[row].episode.audioUrl != e.audioUrl && !m_audioUrls.contains(e.audioUrl))
                takeAudioUrl(row, e.audioUrl);
            continue;
        }
        // Kept by its audio address before its feed gave it a guid.
        if (!e.guid.isEmpty() && m_identities.contains(e.audioUrl)) {
            // The row found by its address moves to the guid as its identity; its row and line
            // stay.
            const int row = indexOfIdentity(e.audioUrl);
            m_identities.remove(e.audioUrl);
            m_items[row].episode.guid = e.guid;
            m_identities.insert(e.guid);
            continue;
        }
        // Another episode already holds this address, so this one is left out.
        if (m_audioUrls.contains(e.audioUrl))
            continue;
        added.append(EpisodeItem{e, markerOf ? markerOf(e) : Marker::None, flagsOf ? flagsOf(e) : EpisodeFlags{},
                                 QString()});
    }
    // A stable sort keeps the feed's order among episodes of the same moment.
    std::stable_sort(added.begin(), added.end(),
                     [](const EpisodeItem& a, const EpisodeItem& b) { return newerThan(a.episode, b.episode); });
    if (m_items.isEmpty()) {
        // An empty list takes the whole batch in one insertion.
        insertAt(0, added);
        return int(added.size());
    }
    for (const EpisodeItem& item : added) {
        // upper_bound places an item after every row of its moment: with rows at times 5 and 3, a
        // new 3 goes to row 2.
        const auto place = std::upper_bound(m_items.cbegin(), m_items.cend(), item,
                                            [](const EpisodeItem& a, const EpisodeItem& b) {
                                                return newerThan(a.episode, b.episode);
                                            });
        insertAt(int(place - m_items.cbegin()), {item});
    }
    return int(added.size());
}

void EpisodeList::adopt(QList<EpisodeItem> items)
{
    // Only an empty list adopts; the items are not sorted or checked for duplicates.
    if (!m_items.isEmpty())
        return;
    insertAt(0, std::move(items));
}

void EpisodeList::insertAt(int row, QList<EpisodeItem> items)
{
    if (items.isEmpty())
        return;
    int fresh = 0;
    // Qt needs beginInsertRows() before the rows change and endInsertRows() after.
    beginInsertRows(QModelIndex(), row, row + int(items.size()) - 1);
    for (const EpisodeItem& item : items) {
        m_audioUrls.insert(item.episode.audioUrl);
        m_identities.insert(episodeIdentity(item.episode));
        fresh += item.flags.fresh ? 1 : 0;
    }
    if (m_items.isEmpty()) {
        m_items = std::move(items);
    } else {
        // Default items are inserted first, then the new ones are moved over them.
        m_items.insert(row, items.size(), EpisodeItem{});
        std::move(items.begin(), items.end(), m_items.begin() + row);
    }
    m_freshCount += fresh;
    endInsertRows();
    if (fresh > 0)
        Q_EMIT freshCountChanged();
}

int EpisodeList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent has no rows.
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
    case IdentityRole:
        return episodeIdentity(m_items[index.row()].episode);
    default:
        return {};
    }
}

}  // namespace tolvanir
