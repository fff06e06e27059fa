// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/opml.h"
#include "podcasts/episode_list.h"

#include <QAbstractListModel>
#include <QList>

#include <memory>
#include <vector>

namespace tolvanir {

// The shows the listener follows, one line each: the title, the number of
// episodes, of new ones, and the date of the newest. Each show keeps its
// episode list and whether it downloads its new episodes by itself. Shows
// are added and removed as rows, so that a view keeps its place; a show's
// line changes in place when its episodes do. The shows stand in the
// subscriptions' order, or, sorted by news, those with new episodes first
// (each part in the subscriptions' order); a view keeps its selection on
// the same show when they move.
class ShowList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ShowList(QObject* parent = nullptr);
    ~ShowList() override;

    int count() const { return int(m_shows.size()); }
    const Subscription& subscription(int row) const { return m_shows.at(row)->subscription; }
    EpisodeList& episodes(int row) { return *m_shows.at(row)->episodes; }
    const EpisodeList& episodes(int row) const { return *m_shows.at(row)->episodes; }
    QString text(int row) const;
    // The row of the show with this feed address; -1 when none.
    int indexOf(const QString& url) const;
    // In the subscriptions' order, whatever the list's.
    QList<Subscription> subscriptions() const;
    int freshCount(int row) const;
    bool autoDownload(int row) const;
    void setAutoDownload(int row, bool on);

    bool isNewsFirst() const { return m_newsFirst; }
    void setNewsFirst(bool on);

    // Appends a show with no episodes yet; returns its row.
    int append(const Subscription& subscription);
    void remove(int row);
    // Takes a feed's title in place of the show's, when it had none of its own.
    void setTitle(int row, const QString& title);

    // Adds a show's new episodes (see EpisodeList::merge); returns how many.
    int merge(int row, const QList<Episode>& episodes, const EpisodeList::MarkerOf& markerOf,
              const EpisodeList::FlagsOf& flagsOf = {});

    // Makes every show's line and every episode's line again in the
    // language now on; views are told that they all changed.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Show {
        Subscription subscription;
        std::unique_ptr<EpisodeList> episodes;
        qint64 position = 0;  // in the subscriptions
        bool autoDownload = false;
    };
    bool has(int row) const { return row >= 0 && row < count(); }
    void lineChanged(int row);
    void freshCountChanged(const EpisodeList* list);
    void sortShows();

    std::vector<std::unique_ptr<Show>> m_shows;
    qint64 m_nextPosition = 0;
    bool m_newsFirst = false;
};

}  // namespace tolvanir
