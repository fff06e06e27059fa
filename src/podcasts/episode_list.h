// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"
#include "lists/marker.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace tolvanir {

// One episode of a show's list: the episode, its marker ("*" saved, "#"
// reserved, "@" being downloaded), and its line without the marker, made
// when it is first asked for (a list of a thousand episodes opens without
// writing a thousand lines nobody reads yet).
struct EpisodeItem {
    Episode episode;
    Marker marker = Marker::None;
    mutable QString baseText;

    const QString& base() const;
    // The line as the list shows it: the base text and the marker last.
    QString text() const;
};

// The episodes of one show, newest first, one line each. Episodes are
// told apart by their audio address; a list only gains episodes (inserted
// rows, so that a view keeps its selection and focus) and never loses or
// moves one; markers change in place.
class EpisodeList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { AudioUrlRole = Qt::UserRole + 1 };

    using MarkerOf = std::function<Marker(const Episode&)>;

    explicit EpisodeList(QObject* parent = nullptr);

    int count() const { return int(m_items.size()); }
    const Episode& episode(int row) const { return m_items.at(row).episode; }
    QString text(int row) const;
    QString baseText(int row) const;
    Marker marker(int row) const;
    // The row of the episode with this audio address; -1 when none.
    int indexOf(const QString& audioUrl) const;
    // When the newest episode was published; invalid when unknown.
    QDateTime newest() const;

    void setMarker(int row, Marker marker);

    // Adds the episodes whose audio address the list lacks, each at its
    // place newest first (after those published at the same moment), with
    // the marker `markerOf` gives it. Returns how many were added.
    int merge(const QList<Episode>& episodes, const MarkerOf& markerOf);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool has(int row) const { return row >= 0 && row < count(); }
    void insertAt(int row, QList<EpisodeItem> items);

    QList<EpisodeItem> m_items;
    QSet<QString> m_audioUrls;
};

}  // namespace tolvanir
