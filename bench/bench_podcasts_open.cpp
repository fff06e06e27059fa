// SPDX-License-Identifier: GPL-3.0-or-later
// The podcast screen over a large library: 200 shows of 1000 episodes each
// (200,000 episodes). First the first start of a version with the library:
// the earlier feed caches of that many episodes moved into it (goal 5 s),
// with the progress it tells. Then the time from the command (the screen
// made, its podcasts taken) to both lists filled and readable, offscreen;
// the goal is 150 ms. As the program does it, the library was read ahead
// at start; the first opening without that (the library read on the
// command) is measured too, and a second opening in the same run, which
// finds the episodes kept in memory. Prints the median of several runs.
// Its files go to a folder of the current folder's disk.
#include "control/app_controller.h"
#include "control/episode_downloads.h"
#include "control/main_window_view.h"
#include "control/podcast_work.h"
#include "core/app_context.h"
#include "feeds/feed_cache.h"
#include "feeds/opml.h"
#include "lists/date_list.h"
#include "podcasts/podcasts.h"
#include "ui/podcasts/podcasts_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

using namespace tolvanir;

namespace {

constexpr int kShows = 200;
constexpr int kEpisodes = 1000;
constexpr int kRuns = 5;

class NoWindow : public MainWindowView {
public:
    void setFreeSpaceText(const QString&) override {}
    void setUrlText(const QString&) override {}
    void setStatusText(const LiveText&) override {}
    void setProgress(qint64, qint64) override {}
    int selectedEntry(int) const override { return -1; }
    void selectEntry(int, int) override {}
    void focusDateList(int) override {}
    void setBuildButtonEnabled(bool) override {}
    void enableDateList(int) override {}
    void showListsBuilt() override {}
};

void writeState(const QString& folder)
{
    QList<Subscription> subscriptions;
    const FeedCache cache(QDir(folder).filePath("cache"));
    for (int s = 0; s < kShows; ++s) {
        const QString url = QStringLiteral("https://show%1.example/feed/").arg(s);
        subscriptions.append({QStringLiteral("Elsendo %1").arg(s), url});
        CachedFeed cached{url, "\"etag\"", {}, {QStringLiteral("Elsendo %1").arg(s), {}}};
        const QDateTime start(QDate(2020, 1, 1), QTime(9, 0), Qt::OffsetFromUTC, 7200);
        for (int e = 0; e < kEpisodes; ++e) {
            Episode episode;
            episode.feedTitle = cached.feed.title;
            episode.published = start.addDays(e);
            episode.title = QStringLiteral("Elsendo %1 – la %2-a parto de la semajna programo").arg(s).arg(e);
            episode.audioUrl = QStringLiteral("https://show%1.example/audio/elsendo-%2.mp3").arg(s).arg(e);
            episode.length = 14155776;
            episode.duration = 2537 + e;
            cached.feed.episodes.append(episode);
        }
        cache.store(cached);
    }
    QFile file(QDir(folder).filePath("subs.opml"));
    file.open(QIODevice::WriteOnly);
    file.write(writeOpml(subscriptions, "bench"));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::unique_ptr<Podcasts> podcastsIn(const QString& folder)
{
    return std::make_unique<Podcasts>(SubscriptionsFile(QDir(folder).filePath("subs.opml")),
                                      FeedCache(QDir(folder).filePath("cache")),
                                      EpisodeFiles(QDir(folder).filePath("episodes.json")),
                                      QDir(folder).filePath("tolvanir.sqlite"));
}

// Reads ahead as the program does at start and waits for the end.
bool readAhead(Podcasts& podcasts, const QString& folder, int* progress = nullptr)
{
    QEventLoop loop;
    QObject::connect(&podcasts, &Podcasts::readFinished, &loop, &QEventLoop::quit);
    if (progress)
        QObject::connect(&podcasts, &Podcasts::readingProgress, &loop, [progress] { ++*progress; });
    podcasts.readAhead(folder);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    return !podcasts.isReadingAhead();
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // each run closes its window
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-podcasts-XXXXXX")));
    writeState(folder.path());

    // The first start: the caches moved into the library.
    {
        QElapsedTimer clock;
        clock.start();
        auto podcasts = podcastsIn(folder.path());
        int progress = 0;
        if (!readAhead(*podcasts, folder.path(), &progress)) {
            std::fprintf(stderr, "the library was not read\n");
            return 1;
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        podcasts->fill(folder.path());
        std::printf("first start: %d shows x %d cached episodes moved into the library in %.2f s "
                    "(goal 5 s), %d progress updates\n",
                    kShows, kEpisodes, seconds, progress);
    }

    std::vector<double> ahead;
    std::vector<double> first;
    std::vector<double> reading;
    std::vector<double> again;
    for (int run = 0; run < kRuns; ++run) {
        AppContext context(Settings(QDir(folder.path()).filePath("tolvanir.ini")), NetworkConfig(), Services{});
        context.prefs.readDownloadFolder(folder.path());
        NoWindow main;
        BroadcastLists lists;
        AppController controller(context, lists, main);
        {
            auto podcasts = podcastsIn(folder.path());
            readAhead(*podcasts, folder.path());  // the program has been running a while
            QElapsedTimer clock;
            clock.start();
            PodcastWork work(context, *podcasts);
            EpisodeDownloads downloads(context, *podcasts, controller.downloads());
            PodcastsWindow window(context, *podcasts, controller, downloads, work, {});
            window.show();
            window.open();
            const QListView* episodes = window.findChild<QListView*>(QStringLiteral("episodeList"));
            (void)episodes->model()->index(0, 0).data();
            ahead.push_back(clock.nsecsElapsed() / 1e6);
        }
        QElapsedTimer clock;
        clock.start();
        auto owned = podcastsIn(folder.path());
        Podcasts& podcasts = *owned;
        podcasts.open(folder.path());
        reading.push_back(clock.nsecsElapsed() / 1e6);
        PodcastWork work(context, podcasts);
        EpisodeDownloads downloads(context, podcasts, controller.downloads());
        PodcastsWindow window(context, podcasts, controller, downloads, work, {});
        window.show();
        window.open();
        const QListView* episodes = window.findChild<QListView*>(QStringLiteral("episodeList"));
        const int rows = episodes->model() ? episodes->model()->rowCount() : 0;
        (void)episodes->model()->index(0, 0).data();
        first.push_back(clock.nsecsElapsed() / 1e6);
        if (rows != kEpisodes) {
            std::fprintf(stderr, "the episode list holds %d lines, not %d\n", rows, kEpisodes);
            return 1;
        }
        window.hide();
        clock.restart();
        window.show();
        window.open();
        (void)episodes->model()->index(0, 0).data();
        again.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("podcast screen, %d shows x %d episodes (median of %d; goal 150 ms):\n"
                "  first opening, library read ahead at start: %.1f ms\n"
                "  first opening, library read on the command: %.1f ms (the reading %.1f ms)\n"
                "  second opening: %.1f ms\n",
                kShows, kEpisodes, kRuns, median(ahead), median(first), median(reading), median(again));
    return 0;
}
