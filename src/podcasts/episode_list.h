// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/episode.h"
#include "library/podcast_library.h"
#include "lists/marker.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace tolvanir {

// One episode of a show's list: the episode, whether it is new and heard,
// its marker ("*" saved, "#" reserved, "@" being downloaded), and its line
// without those, made when it is first asked for (a list of a thousand
// episodes opens without writing a thousand lines nobody reads yet).
struct EpisodeItem {
    Episode episode;
    Marker marker = Marker::None;
    EpisodeFlags flags;
    mutable QString baseText;

    const QString& base() const;
    // The line as the list shows it: "新 " while new, the base text, "済"
    // once heard, the marker last.
    QString text() const;
};

// Whether a comes before b newest first: the later moment first, episodes
// without a date after all dated ones.
bool newerThan(const Episode& a, const Episode& b);

// The episodes of one show, newest first, one line each. Episodes are told
// apart by their identity (guid, else audio address); a list only gains
// episodes (inserted rows, so that a view keeps its selection and focus)
// and never loses or moves one; an episode's audio address, flags and
// marker change in place.
class EpisodeList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { AudioUrlRole = Qt::UserRole + 1, IdentityRole };

    using MarkerOf = std::function<Marker(const Episode&)>;
    using FlagsOf = std::function<EpisodeFlags(const Episode&)>;

    explicit EpisodeList(QObject* parent = nullptr);

    int count() const { return int(m_items.size()); }
    const Episode& episode(int row) const { return m_items.at(row).episode; }
    QString text(int row) const;
    QString baseText(int row) const;
    Marker marker(int row) const;
    EpisodeFlags flags(int row) const;
    // The row of the episode with this audio address; -1 when none.
    int indexOf(const QString& audioUrl) const;
    // The row of the episode with this identity; -1 when none.
    int indexOfIdentity(const QString& identity) const;
    // When the newest episode was published; invalid when unknown.
    QDateTime newest() const;
    // How many episodes are new.
    int freshCount() const { return m_freshCount; }

    // Makes every line again in the language now on (the dates' weekdays,
    // the new and heard words); a view is told that they all changed.
    void retranslate();

    void setMarker(int row, Marker marker);
    void setFlags(int row, EpisodeFlags flags);

    // Adds the episodes whose identity the list lacks, each at its place
    // newest first (after those published at the same moment), with the
    // marker `markerOf` gives it and the flags `flagsOf` gives it; an
    // episode it has under another audio address takes the new one.
    // Returns how many were added.
    int merge(const QList<Episode>& episodes, const MarkerOf& markerOf, const FlagsOf& flagsOf = {});
    // Takes items already newest first, as a list that is still empty.
    void adopt(QList<EpisodeItem> items);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The number of new episodes changed.
    void freshCountChanged();

private:
    bool has(int row) const { return row >= 0 && row < count(); }
    void insertAt(int row, QList<EpisodeItem> items);
    void lineChanged(int row);
    void takeAudioUrl(int row, const QString& audioUrl);

    QList<EpisodeItem> m_items;
    QSet<QString> m_audioUrls;
    QSet<QString> m_identities;
    int m_freshCount = 0;
};

}  // namespace tolvanir
