// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/episode_downloads.h"

#include "control/download_queue.h"
#include "control/listening.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/free_space.h"
#include "lists/marker.h"
#include "playback/address_check.h"
#include "playback/temporary_file.h"
#include "podcasts/podcasts.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace tolvanir {
namespace {

// "保存先の空き容量が 1 GB を下回るため、自動ダウンロードを止めました".
QString spaceLimitText(qint64 megabytes)
{
    // Lets podcast episodes take part in the download queue: choosing a row hands the queue an
    // episode target, reserve and unreserve switch the "#" marker, and automatic downloads reserve
    // new episodes and ask the queue for a batch. During a batch EpisodeScan walks every show's
    // list for reserved episodes not tried yet and asks mayDownload() whether each may go; an
    // automatically reserved one goes only while free space stays above the limit, and otherwise
    // stays reserved for a later batch. Targets find their episode again by feed and audio
    // addresses, since rows move and shows vanish between calls.
    const QString amount = megabytes % 1024 == 0 ? QStringLiteral("%1 GB").arg(megabytes / 1024)
                                                 : QStringLiteral("%1 MB").arg(megabytes);
    // The amount reads in GB only for whole gigabytes: 2048 gives "2 GB", 1500 gives "1500 MB".
    return EpisodeDownloads::tr("保存先の空き容量が %1 を下回るため、自動ダウンロードを止めました").arg(amount);
}

struct Place {
    int show = -1;
    int row = -1;
};

// Where an episode is now, found by its feed and audio addresses (a
// refresh inserts rows above it; a show may be removed meanwhile).
std::optional<Place> placeOf(const ShowList& shows, const QString& feedUrl, const QString& audioUrl)
{
    const int show = shows.indexOf(feedUrl);
    if (show < 0)
        return std::nullopt;
    const int row = shows.episodes(show).indexOf(audioUrl);
    // An audio address no longer in the show's list gives no place either.
    if (row < 0)
        return std::nullopt;
    return Place{show, row};
}

// An episode of a show. Its saved file is written into the record of
// episode files.
class EpisodeTarget : public DownloadTarget {
public:
    EpisodeTarget(Podcasts& podcasts, QString feedUrl, QString audioUrl, QString downloadFolder)
        : m_podcasts(podcasts), m_feedUrl(std::move(feedUrl)), m_audioUrl(std::move(audioUrl)),
          m_folder(std::move(downloadFolder))
    {
    }

    Marker marker() const override
    {
        // An episode that cannot be found reads as unmarked.
        const auto place = placeOf(m_podcasts.shows(), m_feedUrl, m_audioUrl);
        return place ? m_podcasts.shows().episodes(place->show).marker(place->row) : Marker::None;
    }

    void setMarker(Marker marker) override
    {
        // Setting the marker of an episode that cannot be found does nothing.
        if (const auto place = placeOf(m_podcasts.shows(), m_feedUrl, m_audioUrl))
            m_podcasts.shows().episodes(place->show).setMarker(place->row, marker);
    }

    Choice choice(DownloadMode mode, bool workRunning) const override
    {
        return chooseByMarker(marker(), mode, workRunning);
    }

    // Played, or downloaded to be played.
    void chosen() override { m_podcasts.episodeUsed(m_feedUrl, m_audioUrl); }

    QString open(ChoiceAction, Listening& listening) override
    {
        // Plays by the episode's current place whatever the action; a vanished episode plays
        // nothing and still returns no refusal.
        if (const auto place = placeOf(m_podcasts.shows(), m_feedUrl, m_audioUrl))
            listening.playEpisode(place->show, place->row);
        return QString();
    }

    DownloadOrder order(bool toTemporaryFile) override
    {
        const auto place = placeOf(m_podcasts.shows(), m_feedUrl, m_audioUrl);
        // A vanished episode gives an empty order with no refusal, so the queue tells nothing.
        if (!place)
            return {};
        // The name is chosen before the address is checked; a refused address is reported ahead of
        // a missing name.
        const auto url = checkedAddress(m_audioUrl, m_feedUrl, AddressUse::Download);
        const QString name = toTemporaryFile
            ? temporaryFile()
            : m_podcasts.files().chooseName(m_folder, m_audioUrl, m_podcasts.shows().subscription(place->show).title,
                                            m_podcasts.shows().episodes(place->show).episode(place->row).published);
        if (!url)
            return {std::nullopt, refusedAddressText(m_audioUrl)};
        if (name.isEmpty())
            return {std::nullopt, EpisodeDownloads::tr("保存するファイル名が決められません")};
        // The temporary file's name is used as given; an own name goes into the folder fixed when
        // the target was made.
        const QString destination = toTemporaryFile ? name : QDir(m_folder).filePath(name);
        return {DownloadJob::Request{*url, destination}, QString()};
    }

    void saved(const QString& path) override
    {
        // A temporary file is not recorded and leaves the episode unmarked.
        if (isTemporaryFile(path)) {
            setMarker(Marker::None);
            return;
        }
        m_podcasts.files().record(m_folder, m_audioUrl, QFileInfo(path).fileName());
        m_podcasts.files().save();
        setMarker(Marker::Saved);
        m_podcasts.episodeUsed(m_feedUrl, m_audioUrl);  // downloaded
    }

private:
    Podcasts& m_podcasts;
    QString m_feedUrl;
    QString m_audioUrl;
    QString m_folder;
};

}  // namespace

// The batch's walk: the first reserved episode not tried yet, show by show,
// newest first, each time.
class EpisodeScan : public ReservedScan {
public:
    explicit EpisodeScan(EpisodeDownloads& source) : m_source(source) {}

    // Each call starts again from the first show and row, so an episode reserved during the batch
    // is still found; m_tried keeps any episode from being offered twice in one batch.
    std::unique_ptr<DownloadTarget> next() override
    {
        const ShowList& shows = m_source.m_podcasts.shows();
        for (int s = 0; s < shows.count(); ++s) {
            const EpisodeList& list = shows.episodes(s);
            for (int row = 0; row < list.count(); ++row) {
                const QString audioUrl = list.episode(row).audioUrl;
                if (list.marker(row) != Marker::Reserved || m_tried.contains(audioUrl))
                    continue;
                // Recorded before mayDownload(), so an episode held back by the space limit is not
                // retried in this batch.
                m_tried.insert(audioUrl);
                const QString feedUrl = shows.subscription(s).url;
                if (m_source.mayDownload(feedUrl, audioUrl))
                    return m_source.target(feedUrl, audioUrl);
            }
        }
        return nullptr;
    }

private:
    EpisodeDownloads& m_source;
    QSet<QString> m_tried;  // audio addresses
};

EpisodeDownloads::EpisodeDownloads(AppContext& context, Podcasts& podcasts, DownloadQueue& queue, QObject* parent)
    : DownloadSource(parent), m_context(context), m_podcasts(podcasts), m_queue(queue)
{
}

std::unique_ptr<DownloadTarget> EpisodeDownloads::target(const QString& feedUrl, const QString& audioUrl)
{
    // The download folder is read when the target is made; a later change of the setting does not
    // move it.
    return std::make_unique<EpisodeTarget>(m_podcasts, feedUrl, audioUrl, m_context.prefs.downloadFolder());
}

std::unique_ptr<ReservedScan> EpisodeDownloads::scanReserved()
{
    // Each new batch may announce the space limit once again.
    m_spaceLimitTold = false;
    return std::make_unique<EpisodeScan>(*this);
}

void EpisodeDownloads::choose(int show, int row)
{
    // A show or row out of range is ignored.
    if (show < 0 || show >= m_podcasts.shows().count())
        return;
    const EpisodeList& list = m_podcasts.shows().episodes(show);
    if (row < 0 || row >= list.count())
        return;
    m_queue.choose(target(m_podcasts.shows().subscription(show).url, list.episode(row).audioUrl));
}

// Gives an episode the marker `to` when it carries `from`; false when it
// carries another one (or is not there).
bool EpisodeDownloads::switchMarker(int show, int row, Marker from, Marker to)
{
    // For example, reserve() on a Saved episode finds the marker is not None and returns false, so
    // nothing is announced.
    if (show < 0 || show >= m_podcasts.shows().count())
        return false;
    EpisodeList& list = m_podcasts.shows().episodes(show);
    if (row < 0 || row >= list.count() || list.marker(row) != from)
        return false;
    list.setMarker(row, to);
    return true;
}

void EpisodeDownloads::reserve(int show, int row)
{
    if (switchMarker(show, row, Marker::None, Marker::Reserved))
        m_queue.tellReservation(true);
}

void EpisodeDownloads::unreserve(int show, int row)
{
    if (switchMarker(show, row, Marker::Reserved, Marker::None))
        m_queue.tellReservation(false);
}

// Every show is searched; true when the address is reserved in any of them.
bool EpisodeDownloads::isReserved(const QString& audioUrl) const
{
    const ShowList& shows = m_podcasts.shows();
    for (int s = 0; s < shows.count(); ++s) {
        const EpisodeList& list = shows.episodes(s);
        const int row = list.indexOf(audioUrl);
        if (row >= 0 && list.marker(row) == Marker::Reserved)
            return true;
    }
    return false;
}

void EpisodeDownloads::downloadAutomatically(const QList<std::pair<QString, QString>>& episodes)
{
    // Automatic downloads happen only in the IndividualNames mode and before the program has
    // ended.
    if (m_context.state.ended || m_context.prefs.downloadMode() != DownloadMode::IndividualNames)
        return;
    bool reserved = false;
    for (const auto& [feedUrl, audioUrl] : episodes) {
        const auto place = placeOf(m_podcasts.shows(), feedUrl, audioUrl);
        if (!place)
            continue;
        EpisodeList& list = m_podcasts.shows().episodes(place->show);
        // Only unmarked episodes are reserved; saved, downloading or hand-reserved ones are left
        // out of m_automatic.
        if (list.marker(place->row) != Marker::None)
            continue;
        list.setMarker(place->row, Marker::Reserved);
        m_automatic.insert(audioUrl);
        reserved = true;
    }
    // Those that stayed reserved last time (the space ran short) go too.
    bool waiting = reserved;
    for (const QString& audioUrl : std::as_const(m_automatic))
        waiting = waiting || isReserved(audioUrl);
    if (waiting)
        m_queue.startBatchWhenIdle();
}

// An episode reserved by itself is downloaded only while the download
// folder keeps the free space asked for, its declared length counted; it
// stays reserved otherwise.
bool EpisodeDownloads::mayDownload(const QString& feedUrl, const QString& audioUrl)
{
    // Episodes reserved by hand are never held back.
    if (!m_automatic.contains(audioUrl))
        return true;
    // Without a disk service nothing can be measured: the episode goes and is no longer treated as
    // automatic.
    if (!m_context.svc.disk) {
        m_automatic.remove(audioUrl);
        return true;
    }
    const auto place = placeOf(m_podcasts.shows(), feedUrl, audioUrl);
    // A negative declared length, or an episode not found, counts as zero.
    const qint64 length =
        place ? std::max<qint64>(0, m_podcasts.shows().episodes(place->show).episode(place->row).length) : 0;
    const qint64 limit = m_context.prefs.freeSpaceMegabytes();
    // The length is rounded up to whole megabytes: 300 MB plus one byte counts 301; with 1500 MB
    // free and a limit of 1024, 1199 remains and it goes; with 1300 free, 999 remains and it stays
    // reserved.
    if (freeMegabytes(m_context) - (length + 1024 * 1024 - 1) / (1024 * 1024) < limit) {
        // Announced once per batch, since scanReserved() clears the flag.
        if (!m_spaceLimitTold) {
            m_spaceLimitTold = true;
            announce(m_context, spaceLimitText(limit));
        }
        return false;
    }
    // Once let through it is no longer automatic, so later scans never hold it back.
    m_automatic.remove(audioUrl);
    return true;
}

}  // namespace tolvanir
