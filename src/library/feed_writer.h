// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feed_store.h"
#include "library/database.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace tolvanir {

// Writes what was read of a feed into the library, inside a transaction
// the caller holds. An episode is found again by its identity (its guid,
// else its audio address), also when it was kept by its audio address
// before its feed gave it a guid; what changed of it is written (a new
// audio address carries its saved files along), an episode not kept yet
// is added. Episodes are never removed. The first reading of a show makes
// only its newest episode new; every later one makes all it adds new.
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
    };
    void loadKnown(qint64 feedId);
    bool update(const Known& known, const Episode& episode, const QString& identity);
    qint64 insert(qint64 feedId, const Episode& episode, const QString& identity, qint64 seq, bool fresh);

    Database& m_db;
    Statement m_findFeed;
    Statement m_addFeed;
    Statement m_feedState;
    Statement m_setFeed;
    Statement m_known;
    Statement m_insert;
    Statement m_update;
    Statement m_moveFiles;
    Statement m_setFresh;
    QHash<QString, Known> m_byIdentity;
};

}  // namespace tolvanir
