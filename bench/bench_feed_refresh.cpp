// SPDX-License-Identifier: GPL-3.0-or-later
// A refresh of 20 feeds from a loopback host whose answers take different
// times: 19 between 100 and 400 ms, one of 2 s, listed last (the worst
// place for it, as it starts only when a slot is free). Prints the refresh's
// time beside the slowest feed's own; the goal is at most 1.5 times.
#include "feed_server.h"

#include "core/curl_web_client.h"
#include "feeds/feed_fetch.h"
#include "feeds/feed_refresh.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

using namespace tolvanir;

namespace {

QByteArray feed(int n)
{
    QByteArray out = "<rss version=\"2.0\"><channel><title>Feed " + QByteArray::number(n) + "</title>";
    for (int i = 0; i < 50; ++i) {
        out += "<item><title>Episode " + QByteArray::number(i) + "</title><pubDate>Sun, 06 Apr 2025 20:22:57 +0000</pubDate>"
            "<enclosure url=\"https://audio.example/" + QByteArray::number(n) + "/" + QByteArray::number(i)
            + ".mp3\" type=\"audio/mpeg\" length=\"14155776\"/></item>";
    }
    return out + "</channel></rss>";
}

template <typename Job>
bool waitFor(Job& job)
{
    QSignalSpy spy(&job, &Job::finished);
    return job.isFinished() || spy.wait(120000);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir cache;
    test::FeedServer server;
    QList<Subscription> subscriptions;
    int slowest = 0;
    for (int n = 0; n < 20; ++n) {
        test::FeedServer::Document d;
        d.body = feed(n);
        d.delayMs = n == 19 ? 2000 : 100 + (n * 137) % 301;
        slowest = std::max(slowest, d.delayMs);
        const QString path = QStringLiteral("/feed/%1").arg(n);
        server.set(path, d);
        subscriptions.append({QStringLiteral("Feed %1").arg(n), server.url(path)});
    }
    CurlWebClient web;

    QElapsedTimer timer;
    timer.start();
    FeedFetch alone(web, FeedFetchRequest{subscriptions.last().url, {}, {}, QUrl(), 60});
    alone.start();
    if (!waitFor(alone) || alone.result().outcome != FeedFetchResult::Outcome::Read) {
        std::fprintf(stderr, "the slowest feed alone was not read\n");
        return 1;
    }
    const double single = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    FeedRefresh refresh(web, FeedCache(cache.path()), subscriptions, RefreshSettings{QUrl(), 60});
    refresh.start();
    if (!waitFor(refresh) || refresh.allEpisodes().size() != 20 * 50) {
        std::fprintf(stderr, "the refresh did not read every feed\n");
        return 1;
    }
    const double all = double(timer.nsecsElapsed()) / 1e6;
    std::printf("slowest feed alone (%d ms answer): %.0f ms\n", slowest, single);
    std::printf("refresh of %lld feeds, at most %d at a time: %.0f ms = %.2f times the slowest (goal: at most 1.5)\n",
                qlonglong(subscriptions.size()), FeedRefresh::kMostAtOnce, all, all / single);
    return all / single <= 1.5 ? 0 : 1;
}
