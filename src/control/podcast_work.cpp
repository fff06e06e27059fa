// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/podcast_work.h"

#include "core/announce.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "core/job.h"
#include "feeds/archive_metadata.h"
#include "feeds/feed_fetch.h"
#include "feeds/opml.h"
#include "podcasts/podcasts.h"
#include "podcasts/shows_refresh.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

namespace tolvanir {
namespace {

// Typed addresses longer than this are refused, as if no address was given.
constexpr qsizetype kLongestAddress = 2048;

// A web address as typed: trimmed, with "https://" put in front of a bare
// host; empty when it is none.
QString typedAddress(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kLongestAddress)
        return {};
    if (!t.contains(QLatin1String("://")))
        t.prepend(QLatin1String("https://"));
    const QUrl url(t, QUrl::StrictMode);
    // The text is parsed strictly, and a URL without a host or with any other scheme gives an
    // empty result.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return {};
    // The fully encoded form is the one that is looked up among the shows and fetched.
    return url.toString(QUrl::FullyEncoded);
}

}  // namespace

PodcastWork::PodcastWork(AppContext& context, Podcasts& podcasts, QObject* parent)
    : QObject(parent), m_context(context), m_podcasts(podcasts)
{
    connect(&m_periodic, &QTimer::timeout, this, &PodcastWork::refreshWhenOpen);
    // Errors about subscriptions the library could not keep go to a box.
    connect(&m_podcasts, &Podcasts::subscriptionsNotKept, this, [this](const QString& error) { message(error); });
}

PodcastWork::~PodcastWork() = default;

void PodcastWork::message(const QString& text)
{
    if (m_context.svc.dialogs)
        m_context.svc.dialogs->message(text);
}

void PodcastWork::open()
{
    if (m_podcasts.isReadingAhead()) {
        // m_waitingToOpen keeps repeated calls during the read-ahead from connecting more than one
        // single-shot wait.
        if (!m_waitingToOpen) {
            m_waitingToOpen = true;
            connect(&m_podcasts, &Podcasts::readFinished, this, [this] {
                m_waitingToOpen = false;
                open();
            }, Qt::SingleShotConnection);
        }
        return;
    }
    // first is true only for the first open in this run that gets past the read-ahead wait.
    const bool first = !m_screenOpened;
    m_screenOpened = true;
    const QString error = openPodcasts();
    Q_EMIT opened();
    // Only the first open starts a refresh, and only when none has run yet, for example from the
    // periodic timer.
    if (!first || m_refreshedOnce)
        return;
    m_refreshedOnce = true;
    // The error box and the refresh come from the event loop, after opened() has been handled.
    QMetaObject::invokeMethod(this, [this, error] {
        if (!error.isEmpty())
            message(error);
        refresh();
    }, Qt::QueuedConnection);
}

// ---- refreshing ----

void PodcastWork::refresh()
{
    // Only one refresh runs at a time, and none starts without a web service or after the program
    // has ended.
    if (m_refresh || !m_context.svc.web || m_context.state.ended)
        return;
    if (m_podcasts.isReadingAhead()) {
        // Each call during the read-ahead adds its own single-shot wait, but once the first of
        // them starts a refresh, the m_refresh check makes the rest return.
        connect(&m_podcasts, &Podcasts::readFinished, this, &PodcastWork::refresh, Qt::SingleShotConnection);
        return;
    }
    fillPodcasts();
    // This is set here too, so a first open after this refresh does not start a second one.
    m_refreshedOnce = true;
    announce(m_context, tr("更新開始"));
    m_refresh = std::make_unique<ShowsRefresh>(
        m_podcasts, *m_context.svc.web,
        RefreshSettings{archiveService(m_context.net), m_context.net.pageTimeoutSeconds()},
        m_context.prefs.downloadFolder());
    connect(m_refresh.get(), &ShowsRefresh::finished, this,
            [this] { QMetaObject::invokeMethod(this, &PodcastWork::refreshEnded, Qt::QueuedConnection); });
    m_refresh->start();
}

void PodcastWork::refreshEnded()
{
    if (!m_refresh)
        return;
    // The results are read before the object is handed to releaseLater.
    const int added = m_refresh->newEpisodes();
    const QString failures = refreshFailureText(m_refresh->failures());
    const auto automatic = m_refresh->automaticDownloads();
    releaseLater(m_refresh);
    announce(m_context, refreshDoneText(added));
    if (!failures.isEmpty())
        announce(m_context, failures);
    // refreshFinished goes out before automaticDownloadsFound, which is emitted even when its list
    // is empty.
    Q_EMIT refreshFinished();
    Q_EMIT automaticDownloadsFound(automatic);
}

// ---- the periodic refresh ----

void PodcastWork::startPeriodicRefresh()
{
    // For example, 6 hours gives a 6-hour interval; 0 stops the timer.
    setRefreshInterval(std::chrono::hours(m_context.prefs.refreshHours()));
}

void PodcastWork::setRefreshInterval(std::chrono::milliseconds interval)
{
    if (interval.count() <= 0) {
        m_periodic.stop();
        return;
    }
    // start restarts a running timer, so a changed setting begins a full interval from now.
    m_periodic.start(interval);
}

// The time has come: the podcasts are opened (from the event loop when
// they are still read ahead), then refreshed.
void PodcastWork::refreshWhenOpen()
{
    if (m_context.state.ended)
        return;
    // This waits for the read-ahead the same way refresh does, then runs again from the event
    // loop.
    if (m_podcasts.isReadingAhead()) {
        connect(&m_podcasts, &Podcasts::readFinished, this, &PodcastWork::refreshWhenOpen, Qt::SingleShotConnection);
        return;
    }
    // Unlike open, this emits no opened(), and the error is shown at once.
    const QString error = openPodcasts();
    if (!error.isEmpty())
        message(error);
    refresh();
}

// Fills the lists the first time, in the order the settings keep.
QString PodcastWork::openPodcasts()
{
    const bool first = !m_podcasts.isOpen();
    const QString error = m_podcasts.open(m_context.prefs.downloadFolder());
    // The news-first order is applied only when the library was not open before, so opening again
    // keeps the order the listener set since.
    if (first)
        m_podcasts.shows().setNewsFirst(m_context.prefs.showsNewsFirst());
    return error;
}

void PodcastWork::fillPodcasts()
{
    const bool first = !m_podcasts.isOpen();
    m_podcasts.fill(m_context.prefs.downloadFolder());
    if (first)
        m_podcasts.shows().setNewsFirst(m_context.prefs.showsNewsFirst());
}

// ---- the marks ----

// What the library could not keep is told when its writer finds it.
std::function<void()> PodcastWork::toldWhenNotKept(const QString& text)
{
    // QPointer is used because the writer may report after this object is gone; nothing is shown
    // then.
    return [self = QPointer<PodcastWork>(this), text] {
        if (self)
            self->message(text);
    };
}

void PodcastWork::markFresh(int show, int row, bool fresh)
{
    // A row's new mark can only be cleared: a row >= 0 with fresh true does nothing. Row -1 passes
    // an empty list, meaning the whole show.
    if (show < 0 || show >= m_podcasts.shows().count() || (row >= 0 && fresh))
        return;
    const QString notKept = tr("印を付けられませんでした（データベースに書けません）");
    // A false return is a failure told now; a failure the writer finds later comes through the
    // callback with the same text.
    if (!m_podcasts.setFresh(show, row < 0 ? QList<int>() : QList<int>{row}, fresh, toldWhenNotKept(notKept))) {
        message(notKept);
        return;
    }
    announce(m_context, row < 0 ? tr("番組のすべてのエピソードの新着の印を消しました")
                                : tr("新着の印を消しました"));
}

void PodcastWork::markHeard(int show, int row, bool heard)
{
    if (show < 0 || show >= m_podcasts.shows().count())
        return;
    const QString notKept = tr("印を付けられませんでした（データベースに書けません）");
    // As in markFresh, an immediate failure is told here, and a later one through the callback.
    if (!m_podcasts.setHeard(show, row < 0 ? QList<int>() : QList<int>{row}, heard, toldWhenNotKept(notKept))) {
        message(notKept);
        return;
    }
    if (row < 0) {
        announce(m_context, heard ? tr("番組のすべてのエピソードに済の印を付けました")
                                  : tr("番組のすべてのエピソードの済の印を消しました"));
    } else {
        announce(m_context, heard ? tr("済の印を付けました") : tr("済の印を消しました"));
    }
}

void PodcastWork::setAutoDownload(int show, bool on)
{
    if (show < 0 || show >= m_podcasts.shows().count())
        return;
    const QString notKept = tr("設定を保存できませんでした（データベースに書けません）");
    if (!m_podcasts.setAutoDownload(show, on, toldWhenNotKept(notKept))) {
        message(notKept);
        return;
    }
    // The title is read for the announcement only after the setting was kept.
    const QString title = m_podcasts.shows().subscription(show).title;
    announce(m_context, on ? tr("「%1」の新しいエピソードを自動でダウンロードします").arg(title)
                           : tr("「%1」の自動ダウンロードをやめました").arg(title));
}

void PodcastWork::setNewsFirst(bool on)
{
    // The setting is stored first, then applied to the list.
    m_context.prefs.setShowsNewsFirst(on);
    m_podcasts.shows().setNewsFirst(on);
    announce(m_context, on ? tr("新着のある番組を先に並べます") : tr("購読の順に並べます"));
}

// ---- subscriptions ----

void PodcastWork::addSubscription()
{
    // Only one add runs at a time, and without dialogs nothing is asked.
    if (m_adding || !m_context.svc.dialogs)
        return;
    const QString typed = m_context.svc.dialogs->input(
        tr("番組のフィードか、フィードを案内しているウェブページのアドレスを入力してください。"),
        tr("購読追加"), QString());
    // Blank input is dropped silently; anything else is checked by the overload.
    if (!typed.trimmed().isEmpty())
        addSubscription(typed);
}

void PodcastWork::addSubscription(const QString& typed)
{
    if (m_adding || !m_context.svc.web)
        return;
    const QString address = typedAddress(typed);
    if (address.isEmpty()) {
        message(tr("購読を追加できません: ウェブのアドレス（http:// か https:// で始まるもの）ではありません"));
        return;
    }
    // An address already subscribed is refused before any feed is read.
    if (m_podcasts.shows().indexOf(address) >= 0) {
        message(tr("この番組はすでに購読しています"));
        return;
    }
    // The lists are filled first so the new show joins the ones loaded from the library.
    fillPodcasts();
    announce(m_context, tr("フィードを読み込んでいます"));
    FeedFetchRequest request;
    request.url = address;
    request.archiveService = archiveService(m_context.net);
    request.timeoutSeconds = m_context.net.pageTimeoutSeconds();
    m_adding = std::make_unique<FeedFetch>(*m_context.svc.web, request);
    // This is queued again so m_adding is not released from its own signal; the typed address is
    // captured as the fallback feed address.
    connect(m_adding.get(), &FeedFetch::finished, this, [this, address] {
        QMetaObject::invokeMethod(this, [this, address] { addingEnded(address); }, Qt::QueuedConnection);
    });
    m_adding->start();
}

void PodcastWork::addingEnded(const QString& address)
{
    if (!m_adding)
        return;
    const FeedFetchResult result = m_adding->result();
    releaseLater(m_adding);
    if (result.outcome != FeedFetchResult::Outcome::Read) {
        message(tr("購読を追加できません: %1").arg(result.reason));
        return;
    }
    // The feed address the fetch found, for example from a page that names it, replaces the typed
    // one, and is checked again because it may differ.
    const QString feedUrl = result.feedUrl.isEmpty() ? address : result.feedUrl;
    if (m_podcasts.shows().indexOf(feedUrl) >= 0) {
        message(tr("この番組はすでに購読しています"));
        return;
    }
    // The title's whitespace is simplified; an empty title gives the feed address instead.
    const QString title = result.feed.title.simplified().isEmpty() ? feedUrl : result.feed.title.simplified();
    // The feed is cached with its etag and last-modified first; a failure to keep it is told, but
    // the show is still added.
    const QString kept = m_podcasts.storeFeed(CachedFeed{feedUrl, result.etag, result.lastModified, result.feed});
    if (!kept.isEmpty())
        message(kept);
    const QString error = m_podcasts.addShow(Subscription{title, feedUrl}, result.feed.episodes,
                                             m_context.prefs.downloadFolder());
    // The row is looked up after the add, and subscriptionAdded names that place in the list.
    const int row = m_podcasts.shows().indexOf(feedUrl);
    announce(m_context, tr("購読を追加しました: %1").arg(title));
    if (!error.isEmpty())
        message(error);
    Q_EMIT subscriptionAdded(row);
}

void PodcastWork::removeSubscription(int show)
{
    if (show < 0 || show >= m_podcasts.shows().count() || !m_context.svc.dialogs)
        return;
    const QString title = m_podcasts.shows().subscription(show).title;
    if (!m_context.svc.dialogs->askYesNo(
            tr("「%1」の購読を解除しますか？\nダウンロードしたファイルは残ります。").arg(title)))
        return;
    const QString error = m_podcasts.removeShow(show);
    // The removal is announced even when removeShow reports an error, which follows in a box.
    announce(m_context, tr("購読を解除しました: %1").arg(title));
    if (!error.isEmpty())
        message(error);
}

void PodcastWork::importOpml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        message(tr("OPMLファイルを読めません: %1").arg(file.errorString()));
        return;
    }
    // The size is checked before reading, and the read is capped at the same limit.
    if (file.size() > kMaxOpmlBytes) {
        message(tr("OPMLファイルが大きすぎます"));
        return;
    }
    const OpmlReading reading = readOpml(file.read(kMaxOpmlBytes));
    if (!reading.error.isEmpty()) {
        message(tr("OPMLファイルを読めません: %1").arg(reading.error));
        return;
    }
    fillPodcasts();
    int added = 0;
    for (const Subscription& subscription : reading.subscriptions) {
        // Addresses already followed, including ones appended earlier from the same file, and any
        // past kMostSubscriptions, are skipped silently.
        if (m_podcasts.shows().indexOf(subscription.url) >= 0
            || m_podcasts.shows().count() >= kMostSubscriptions)
            continue;
        m_podcasts.shows().append(subscription);
        ++added;
    }
    // The subscriptions are saved only when some were added, but the count is announced always, 0
    // too.
    const QString error = added > 0 ? m_podcasts.saveSubscriptions() : QString();
    announce(m_context, tr("OPMLから %n 件の番組を追加しました", nullptr, added));
    if (!error.isEmpty())
        message(error);
    // A refresh follows only when shows were added.
    if (added > 0)
        refresh();
}

void PodcastWork::exportOpml(const QString& path)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        message(tr("OPMLファイルを書けません: %1").arg(file.errorString()));
        return;
    }
    file.write(writeOpml(m_podcasts.shows().subscriptions(), QStringLiteral("Tolvanir")));
    if (!file.commit()) {
        message(tr("OPMLファイルを書けません: %1").arg(file.errorString()));
        return;
    }
    // The count is of all shows written.
    announce(m_context, tr("OPMLに %n 件の番組を書き出しました", nullptr, m_podcasts.shows().count()));
}

}  // namespace tolvanir
