// SPDX-License-Identifier: GPL-3.0-or-later
// The podcast library at the size of a listener who follows many shows:
// 200 shows of 1000 episodes (200,000 episodes), each with a few lines of
// Esperanto notes. Measures, on a database in a folder of the current
// folder's disk:
//  - searches (the time to the first 100 results, best first; goal 50 ms)
//    for a rare word, a common one, one with an ending, one typed in the
//    x-system and two words together;
//  - a refresh that brings 1000 new episodes to a show of 1000 (the
//    database's time; goal 200 ms), and one that brings nothing new.
// Prints the median of several runs.
#include "library/database.h"
#include "library/library_file.h"
#include "library/library_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tolvanir;

namespace {

constexpr int kShows = 200;
constexpr int kEpisodes = 1000;
constexpr int kRuns = 9;

const char* const kWords[] = {
    "la",      "kaj",     "de",       "en",      "pri",     "ni",       "parolas", "lingvo",  "ŝanĝo",
    "ĉambro",  "kongreso", "elsendo", "muziko",  "intervjuo", "gasto",  "novaĵoj", "aŭskultantoj", "ĝardeno",
    "ĥoro",    "ĵurnalo", "semajno",  "urbo",    "vojaĝo",  "libro",    "kulturo", "historio", "scienco",
    "teatro",  "poezio",  "filmo",    "sporto",  "manĝo",   "vetero",   "amiko",   "laboro",  "lernado",
};

// A deterministic stream of words.
class Words {
public:
    explicit Words(quint32 seed) : m_state(seed * 2654435761u + 1) {}
    QString next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return QString::fromUtf8(kWords[m_state % (sizeof(kWords) / sizeof(kWords[0]))]);
    }
    QString sentence(int words)
    {
        QStringList out;
        for (int i = 0; i < words; ++i)
            out.append(next());
        return out.join(u' ');
    }

private:
    quint32 m_state;
};

Episode episodeOf(int show, int index, Words& words)
{
    Episode e;
    e.published = QDateTime(QDate(2000, 1, 1), QTime(9, 0), Qt::OffsetFromUTC, 7200).addDays(index);
    e.title = QStringLiteral("Elsendo %1: %2").arg(index).arg(words.sentence(4));
    e.guid = QStringLiteral("show-%1-episode-%2").arg(show).arg(index);
    e.audioUrl = QStringLiteral("https://show%1.example/audio/elsendo-%2.mp3").arg(show).arg(index);
    e.length = 14155776;
    e.duration = 2537;
    e.notes = words.sentence(25) + QStringLiteral(".\n\n") + words.sentence(20) + u'.';
    // One episode in a thousand speaks of the brain.
    if (index % 1000 == 7)
        e.notes += QStringLiteral(" Kiel la cerbo lernas?");
    return e;
}

CachedFeed readingOf(int show, int first, int count)
{
    CachedFeed cached;
    cached.url = QStringLiteral("https://show%1.example/feed/").arg(show);
    cached.feed.title = QStringLiteral("Elsendo %1").arg(show);
    for (int i = first; i < first + count; ++i) {
        Words words(quint32(show * 100000 + i));
        cached.feed.episodes.append(episodeOf(show, i, words));
    }
    return cached;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-library-XXXXXX")));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("tolvanir.sqlite"));
    LibraryStore store(openLibrary(path).db);
    QList<Subscription> subscriptions;
    for (int s = 0; s < kShows + kRuns; ++s)
        subscriptions.append({QStringLiteral("Elsendo %1").arg(s), QStringLiteral("https://show%1.example/feed/").arg(s)});
    store.setSubscriptions(subscriptions);
    QElapsedTimer clock;
    clock.start();
    for (int s = 0; s < kShows; ++s)
        store.storeFeed(readingOf(s, 0, kEpisodes));
    std::printf("library of %d shows x %d episodes made in %.1f s (%.0f MB)\n", kShows, kEpisodes,
                milliseconds(clock) / 1000, double(QFileInfo(path).size()) / (1024 * 1024));

    const char* const searches[] = {"cerbo", "kaj", "kongresoj", "sxangxo", "lingvon ĉambro"};
    std::printf("searches, the first 100 results (median of %d; goal 50 ms):\n", kRuns);
    for (const char* typed : searches) {
        std::vector<double> times;
        qsizetype found = 0;
        for (int run = 0; run < kRuns; ++run) {
            clock.restart();
            found = store.search(QString::fromUtf8(typed), 100).size();
            times.push_back(milliseconds(clock));
        }
        std::printf("  %-16s %6.1f ms  (%lld results)\n", typed, median(times), qlonglong(found));
    }

    std::vector<double> added;
    std::vector<double> unchanged;
    for (int run = 0; run < kRuns; ++run) {
        const int show = kShows + run;  // a show of its own for each run
        store.storeFeed(readingOf(show, 0, kEpisodes));
        const CachedFeed both = readingOf(show, 0, 2 * kEpisodes);
        clock.restart();
        store.storeFeed(both);
        added.push_back(milliseconds(clock));
        clock.restart();
        store.storeFeed(both);
        unchanged.push_back(milliseconds(clock));
    }
    std::printf("refresh of a show of %d episodes (median of %d; goal 200 ms):\n"
                "  %d new episodes kept: %.1f ms\n"
                "  nothing new: %.1f ms\n",
                kEpisodes, kRuns, kEpisodes, median(added), median(unchanged));
    return 0;
}
