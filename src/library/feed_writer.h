// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feed_store.h"
#include "library/database.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace tolvanir {

// Writes what was read of a feed into the library, inside a transaction
// the caller holds. An episode is found again by its identity (its guid,
// else its audio address), also when it was kept by its audio address
// before its feed gave it a guid; what changed of it is written (a new
// audio address carries its saved files along), an episode not kept yet
// is added. Episodes are never removed. The first reading of a show makes
// only its newest episode new; every later one makes all it adds new.
// Notes that come as their feed wrote them are made text only for the
// episodes added or whose notes' source changed since they were kept.
class FeedWriter {
public:
    explicit FeedWriter(Database& db);

    // The show's row, made when it has none; -1 on an error.
    qint64 feedId(const QString& url, const QString& title);

    // Keeps a reading; returns how many episodes it added, -1 on an error.
    // At most `most` episodes are taken, the newest.
    int write(qint64 feedId, const CachedFeed& cached, qsizetype most);

private:
    struct Known {
        qint64 id = -1;
        QString audioUrl;
        std::optional<qint64> notesFingerprint;  // of the source its notes were made from
    };
    void loadKnown(qint64 feedId);
    bool update(const Known& known, const Episode& episode, const QString& identity, std::optional<qint64> fingerprint);
    qint64 insert(qint64 feedId, const Episode& episode, const QString& identity, qint64 seq, bool fresh,
                  std::optional<qint64> fingerprint);
    bool keepFingerprint(qint64 episodeId, std::optional<qint64> fingerprint);
    void bindNotes(Statement& statement, int first, const Episode& episode);

    // The notes last made text, with the source they were made from.
    struct MadeNotes {
        QString source;
        QUrl base;
        QString text;
        QString links;
    };

    Database& m_db;
    bool m_notesSourcesKept;
    Statement m_findFeed;
    Statement m_addFeed;
    Statement m_feedState;
    Statement m_setFeed;
    Statement m_known;
    Statement m_insert;
    Statement m_update;
    Statement m_updateKeepingNotes;
    Statement m_keepFingerprint;
    Statement m_forgetFingerprint;
    Statement m_moveFiles;
    Statement m_setFresh;
    QHash<QString, Known> m_byIdentity;
    MadeNotes m_lastNotes;
};

}  // namespace tolvanir
