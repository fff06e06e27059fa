// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/job.h"
#include "directories/directory_show.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace tolvanir {

class FetchJob;
class WebClient;

// A directory to ask and where.
struct DirectoryService {
    Directory directory;
    QUrl address;  // its service root (directoryService())
};

// A directory that gave nothing, and why.
struct DirectoryFailure {
    Directory directory;
    QString reason;
};

// Searches the directories for the words side by side, each with its own
// time limit. The shows come as each answer arrives, merged: a feed address
// listed twice is one show, named with every directory that listed it.
// Shows in Esperanto come first, the others as merged. A directory that
// fails, or answers what cannot be read, is told with its reason; the
// others' shows stay. The search always succeeds once every directory has
// answered or failed.
class DirectorySearch : public Job {
    Q_OBJECT
public:
    DirectorySearch(WebClient& web, QString words, QList<DirectoryService> services, int timeoutSeconds);
    ~DirectorySearch() override;

    // The shows merged so far, Esperanto first.
    QList<DirectoryShow> shows() const;
    const QList<DirectoryFailure>& failures() const { return m_failures; }

Q_SIGNALS:
    // A directory's shows were merged.
    void showsArrived();
    void directoryFailed(const tolvanir::DirectoryFailure& failure);

protected:
    void begin() override;
    void stop() override;

private:
    void answered(int index);
    void merge(QList<DirectoryShow> shows);

    WebClient& m_web;
    QString m_words;
    QList<DirectoryService> m_services;
    int m_timeoutSeconds;
    std::vector<std::unique_ptr<FetchJob>> m_fetches;
    int m_open = 0;
    QList<DirectoryShow> m_merged;  // in the order merged
    QHash<QString, qsizetype> m_byFeed;
    QList<DirectoryFailure> m_failures;
};

}  // namespace tolvanir

Q_DECLARE_METATYPE(tolvanir::DirectoryFailure)
