// SPDX-License-Identifier: GPL-3.0-or-later
#include "directories/directory_search.h"

#include "core/web_client.h"
#include "directories/directory_answers.h"

#include <QCoreApplication>

#include <algorithm>

namespace tolvanir {
namespace {

// The key that tells two feed addresses the same: the scheme left out, the
// host in lower case, a trailing "/" dropped.
QString feedKey(const QString& feedUrl)
{
    const QUrl url(feedUrl);
    QString key = url.host().toLower() + (url.port() > 0 ? QLatin1Char(':') + QString::number(url.port()) : QString())
        + url.path(QUrl::FullyEncoded);
    // The slashes are dropped before the query is added, so only the path's trailing slashes go.
    while (key.endsWith(QLatin1Char('/')))
        key.chop(1);
    if (url.hasQuery())
        key += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return key;
}

}  // namespace

// Nothing is sent here; begin() starts the requests.
DirectorySearch::DirectorySearch(WebClient& web, QString words, QList<DirectoryService> services, int timeoutSeconds)
    : m_web(web), m_words(std::move(words)), m_services(std::move(services)), m_timeoutSeconds(timeoutSeconds)
{
}

DirectorySearch::~DirectorySearch() = default;

void DirectorySearch::begin()
{
    // m_open holds the full count before any request starts and answered() counts it down; a job
    // never finishes from inside start(), so no answer arrives during this loop.
    m_open = int(m_services.size());
    for (int i = 0; i < m_services.size(); ++i) {
        FetchRequest request;
        request.url = directorySearchAddress(m_services[i].address, m_services[i].directory, m_words)
                          .toString(QUrl::FullyEncoded);
        request.timeoutSeconds = m_timeoutSeconds;
        request.mode = BodyMode::Bytes;
        request.maxHeldBody = kMaxDirectoryAnswerBytes;
        m_fetches.push_back(m_web.start(request));
        // The captured index ties each job's answer to its service; m_fetches keeps the jobs alive
        // in the same order as m_services.
        connect(m_fetches.back().get(), &FetchJob::finished, this, [this, i] { answered(i); });
    }
    // With no services the search succeeds at once, with an empty list.
    if (m_open == 0)
        succeed();
}

void DirectorySearch::stop()
{
    // Each cancel() emits finished() before it returns, so answered() runs for every cancelled job
    // and records it as a failure, and the last one ends the search.
    for (auto& fetch : m_fetches) {
        if (fetch && !fetch->isFinished())
            fetch->cancel();
    }
}

void DirectorySearch::answered(int index)
{
    // Once the search has ended, later answers are ignored.
    if (isFinished())
        return;
    const FetchResult& result = m_fetches[size_t(index)]->result();
    const Directory directory = m_services[index].directory;
    // A failed transfer and an unreadable answer are both recorded per directory; directoryFailed
    // carries the stored entry.
    if (!result.ok()) {
        m_failures.append({directory, result.errorText});
        Q_EMIT directoryFailed(m_failures.last());
    } else {
        DirectoryReading reading = readDirectoryAnswer(directory, result.body);
        if (!reading.error.isEmpty()) {
            m_failures.append({directory, reading.error});
            Q_EMIT directoryFailed(m_failures.last());
        } else {
            merge(std::move(reading.shows));
            Q_EMIT showsArrived();
        }
    }
    // Every answer, good or bad, counts down; the last one ends the search as a success even when
    // every directory failed.
    if (--m_open == 0)
        succeed();
}

// A show listed already gets the directory's name, and what it lacked.
void DirectorySearch::merge(QList<DirectoryShow> shows)
{
    // m_byFeed maps a feed key to the show's index in m_merged; the first directory to list a show
    // fixes its position, title and address.
    for (DirectoryShow& show : shows) {
        const QString key = feedKey(show.feedUrl);
        const auto found = m_byFeed.constFind(key);
        if (found == m_byFeed.constEnd()) {
            m_byFeed.insert(key, m_merged.size());
            m_merged.append(std::move(show));
            continue;
        }
        DirectoryShow& known = m_merged[*found];
        for (const QString& name : std::as_const(show.directories)) {
            if (!known.directories.contains(name))
                known.directories.append(name);
        }
        // Only empty fields, and an unknown episode count (below 0), are filled, so the first
        // directory's values win.
        if (known.author.isEmpty())
            known.author = show.author;
        if (known.description.isEmpty())
            known.description = show.description;
        if (known.language.isEmpty())
            known.language = show.language;
        if (known.episodes < 0)
            known.episodes = show.episodes;
    }
}

QList<DirectoryShow> DirectorySearch::shows() const
{
    QList<DirectoryShow> out = m_merged;
    // stable_partition moves the shows for which isEsperanto() holds to the front of the copy,
    // keeping the arrival order within each group.
    std::stable_partition(out.begin(), out.end(), [](const DirectoryShow& show) { return show.isEsperanto(); });
    return out;
}

}  // namespace tolvanir
