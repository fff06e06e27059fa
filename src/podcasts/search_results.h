// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/podcast_library.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>

#include <utility>

namespace tolvanir {

class ShowList;

// The episodes a search found, best first, one line each: the show's name,
// a full-width blank, and the episode's line as its show's list has it
// (with "新 ", "済" and its marker, kept up to date).
class SearchResults : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SearchResults(ShowList& shows, QObject* parent = nullptr);

    void setHits(QList<SearchHit> hits);
    int count() const { return int(m_hits.size()); }
    const SearchHit& hit(int row) const { return m_hits.at(row); }
    // Where the episode of a result stands now: its show's row and its row
    // in that show's list; -1 for either when it is gone.
    std::pair<int, int> place(int row) const;
    QString text(int row) const;
    // Tells views that every line changed (made again in the language now
    // on; the episodes' own lines come from ShowList::retranslate).
    void retranslate() { allChanged(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void watchLists();
    void allChanged();

    ShowList& m_shows;
    QList<SearchHit> m_hits;
    QList<QMetaObject::Connection> m_watches;
};

}  // namespace tolvanir
