// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace tolvanir {

struct AppContext;
class DownloadBatch;
class DownloadSource;
class DownloadTarget;
class DownloadView;
class EntryDownload;
class Listening;

// The one queue of downloads, for every source alike: a line chosen with
// Enter is opened, refused or downloaded; a download chosen so is followed
// by the batch of reserved lines, source by source; one download runs at a
// time, shown in the window's band, with its progress, its cancel (Esc)
// and its resume. A source joins by addSource(); what is its own (how its
// lines are found, reserved and named) stays in its file.
class DownloadQueue : public QObject {
    Q_OBJECT
public:
    DownloadQueue(AppContext& context, DownloadView& view, Listening& listening, QObject* parent = nullptr);
    ~DownloadQueue() override;

    // The batch visits the sources in the order they were added. A source
    // destroyed drops out by itself.
    void addSource(DownloadSource* source);
    // Whether work besides the downloads runs (the list building run): a
    // choice counts it, and no batch starts by itself while it does.
    void setOtherWorkRunning(std::function<bool()> running) { m_otherWorkRunning = std::move(running); }

    Listening& listening() { return m_listening; }

    // Enter or a double click on a line: opens it, refuses it ("ダウンロード
    // 中"), or downloads it, the batch after it.
    void choose(std::unique_ptr<DownloadTarget> target);
    // The batch of reserved lines, when nothing runs and no exit waits.
    void startBatchWhenIdle();
    // "#マークを付けました" or "#マークを消しました".
    void tellReservation(bool reserved);

    bool isDownloadRunning() const;
    bool isSaving() const;
    bool isBatchRunning() const { return m_batch != nullptr; }
    bool isBusy() const;

    // Stops the download that runs, and the batch it belongs to (Esc).
    void cancel();
    // The program ends when the work is over: the download that runs is
    // dropped once received, and no further line starts.
    void finishForTheEnd();
    // The program ends now: the batch and the download stop at once (the
    // download as Esc does, so that its part stays for a resume).
    void stopForTheEnd();

Q_SIGNALS:
    // A download or a batch started or ended, or a file is being saved.
    void stateChanged();
    // Nothing runs any more, after the end of a download or of a batch
    // while the program waits to end.
    void finished();

private:
    bool start(std::unique_ptr<DownloadTarget> target, bool toTemporaryFile, bool play);
    bool workRunning() const;
    void downloadEnded();
    void startBatch();
    void batchEnded();
    void message(const QString& text);

    AppContext& m_context;
    DownloadView& m_view;
    Listening& m_listening;
    QList<QPointer<DownloadSource>> m_sources;
    std::function<bool()> m_otherWorkRunning;
    std::unique_ptr<EntryDownload> m_download;
    std::unique_ptr<DownloadBatch> m_batch;
    bool m_batchAfterDownload = false;  // the download that runs was chosen: the batch follows it
    bool m_ending = false;              // the program ends once the work is over
};

}  // namespace tolvanir
