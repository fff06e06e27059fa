// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/download_job.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tolvanir {

struct AppContext;
class DownloadTarget;
class DownloadView;
enum class Marker;

// The download of one entry (a broadcast of a date list or an episode of a
// show), as the user sees it: the entry shows "@" while it runs, the window
// its progress and status, and when it is over the entry gets its new
// marker and the user is told.
class EntryDownload : public QObject {
    Q_OBJECT
public:
    // `play`: open the saved file when done (a reserved entry is only saved).
    EntryDownload(AppContext& context, DownloadView& view, std::unique_ptr<DownloadTarget> target,
                  DownloadJob::Request request, bool play);
    ~EntryDownload() override;
    DownloadJob& job() { return m_job; }
    const DownloadJob& job() const { return m_job; }

    // Plays the saved file (the built-in player or the system's); without
    // it the system opens the file.
    void setPlayback(std::function<void(const QString& path)> play) { m_playSaved = std::move(play); }

    // Marks the entry "@", announces the start and starts the transfer.
    void start();

    // After ended(): gives the entry its marker and tells the window and the
    // user how it went. Returns the text of the box still to be shown, empty
    // when there is none.
    QString conclude();

Q_SIGNALS:
    // The download is over; told from the event loop, after the job's end.
    void ended();

private:
    void receiving();
    void showProgress(qint64 received, qint64 total);
    void saved();

    AppContext& m_context;
    DownloadView& m_view;
    std::unique_ptr<DownloadTarget> m_target;
    bool m_play;
    Marker m_before;  // the entry's marker when the download started
    DownloadJob m_job;
    QElapsedTimer m_progressClock;
    std::function<void(const QString& path)> m_playSaved;
};

}  // namespace tolvanir
