// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/download_entry.h"

#include "core/announce.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/free_space.h"
#include "core/main_window_view.h"
#include "core/web_client.h"
#include "lists/date_list.h"
#include "playback/receiving_file.h"
#include "playback/temporary_file.h"

#include <QElapsedTimer>

#include <optional>

namespace tolvanir {
namespace {

// One download's state: the entry, the file being written, the outcome.
class Download {
public:
    // Holds references only: the context, lists and window must outlive the object, which
    // downloadEntry builds and runs at once.
    Download(AppContext& context, BroadcastLists& lists, MainWindowView& window, int station, int index)
        : m_context(context), m_lists(lists), m_window(window), m_station(station), m_index(index)
    {
    }

    void run(const QString& address, const QString& destination)
    {
        SharedState& state = m_context.state;
        // busy goes from kWorking to kReceiving; after receive returns it is read again, since it
        // may have become kExitRequested meanwhile.
        state.busy = kWorking;
        // A destination ending in "#" is saved but not played: the "#" is stripped from the path
        // and turns play off.
        m_path = destination.endsWith(QLatin1Char('#')) ? destination.chopped(1) : destination;
        const bool play = !destination.endsWith(QLatin1Char('#'));
        m_window.setUrlText(address);
        // m_base is the entry's text without a trailing "#", kept so every outcome can restore it;
        // "@" is appended while the download runs.
        m_base = entryBaseText(m_lists[m_station].text(m_index));
        setEntryText(m_lists, m_station, m_index, m_base + QLatin1Char('@'));
        m_file.emplace(m_path, address, m_station);
        // Asked before open, so the announcement tells a resumed part from a fresh start.
        const bool resumes = m_file->findResumable();
        announce(m_context, resumes ? QStringLiteral("ダウンロード再開") : QStringLiteral("ダウンロード開始"));

        // A file that cannot be opened is handled as a save error, and no request is sent.
        if (!m_file->open()) {
            failToSave();
            return;
        }
        state.busy = kReceiving;
        m_context.svc.feedback->setBusyPointer(true);
        m_window.setStatusText(QStringLiteral("ダウンロード中．．．"));
        const FetchResult result = receive(address);
        m_window.setProgress(0, 0);
        // Checked before the result: once the program has ended, the part is dropped and no
        // dialog, entry text or state is touched.
        if (m_context.state.ended) {  // the program was ended meanwhile
            m_file->discard();
            return;
        }
        if (!result.ok()) {
            transferFailed(result);
            return;
        }
        // A transfer that succeeded is not saved when an exit was asked for meanwhile;
        // endOnRequest drops the part unless it is kept.
        if (state.busy == kExitRequested) {
            endOnRequest();
            return;
        }
        save(play);
    }

private:
    FetchResult receive(const QString& address)
    {
        // The body is written straight into the file's sink, the request carries the file's own
        // header fields, and takeHead sees the response head before the body.
        FetchRequest request;
        request.url = address;
        request.timeoutSeconds = m_context.net.downloadTimeoutSeconds();
        request.mode = BodyMode::Bytes;
        request.sink = m_file->sink();
        request.extraFields = m_file->requestFields();
        request.checkHead = [this](const ResponseHead& head) { return m_file->takeHead(head); };
        const std::unique_ptr<FetchJob> job = m_context.svc.web->start(request);
        // Progress counts bytes already on disk from a resumed part: 400000 there plus 600000 of
        // 1000000 received shows 1000000 of 1400000; an unknown (negative) total passes through
        // unchanged.
        QObject::connect(job.get(), &FetchJob::progress, [this](qint64 received, qint64 total) {
            const qint64 there = m_file->alreadyThere();
            showProgress(there + received, total >= 0 ? there + total : total);
        });
        return waitFor(*job);
    }

    // At most a few updates a second reach the window, however fast the data
    // comes; the first and the last always do.
    void showProgress(qint64 received, qint64 total)
    {
        constexpr qint64 kProgressIntervalMs = 250;
        // An update less than 250 ms after the last is dropped unless it completes the transfer;
        // the first passes because the clock has not started yet.
        if (m_progressClock.isValid() && m_progressClock.elapsed() < kProgressIntervalMs && received != total)
            return;
        m_progressClock.start();
        m_window.setProgress(received, total);
    }

    void transferFailed(const FetchResult& result)
    {
        m_context.svc.feedback->setBusyPointer(false);
        m_file->keepForResume(result);  // or removes the part
        if (result.failure == FetchFailure::WriteError) {
            // The disk refused the data: handled as a file that cannot be written.
            showSaveError();
        } else {
            m_context.svc.dialogs->message(result.errorText);
            m_window.setStatusText(QStringLiteral("ダウンロードエラー．．．"));
        }
        setEntryText(m_lists, m_station, m_index, m_base);
        // An exit asked for during a failed transfer ends the program after the error message
        // instead of returning to idle.
        if (m_context.state.busy == kExitRequested) {
            endOnRequest();
            return;
        }
        m_context.state.busy = kIdle;
    }

    // The label tells a sighted user; the announcement tells everyone else.
    void showSaveError()
    {
        m_window.setStatusText(QStringLiteral("保存エラー．．．"));
        announce(m_context, QStringLiteral("保存エラー"));
    }

    // Reached from both the failed and the successful transfer when an exit was asked for; the
    // program ends once the message is shown.
    void endOnRequest()
    {
        m_context.svc.feedback->setBusyPointer(false);
        if (m_file)
            m_file->discardUnlessKept();
        m_context.svc.dialogs->message(QStringLiteral("終了します"));
        m_context.endProgram();
    }

    // Shared by the open, finishWriting and replaceDestination failures: drops the file, clears
    // saving and busy, and restores the entry's text.
    void failToSave()
    {
        m_context.svc.feedback->setBusyPointer(false);
        showSaveError();
        m_file->discard();
        m_context.state.saving = 0;
        m_context.state.busy = kIdle;
        setEntryText(m_lists, m_station, m_index, m_base);
    }

    // A body that ended well but is shorter than the full length (a 206
    // that stopped early): a transfer error, nothing saved.
    void tooShort()
    {
        m_file->discard();
        m_context.svc.feedback->setBusyPointer(false);
        m_context.state.saving = 0;
        // With 1000000 bytes expected and 999000 written, the message shows "999000 / 1000000".
        m_context.svc.dialogs->message(QStringLiteral("受信が途中で切れました（%1 / %2 バイト）")
                                           .arg(m_file->size())
                                           .arg(m_file->expectedLength()));
        m_window.setStatusText(QStringLiteral("ダウンロードエラー．．．"));
        setEntryText(m_lists, m_station, m_index, m_base);
        m_context.state.busy = kIdle;
    }

    void save(bool play)
    {
        SharedState& state = m_context.state;
        // saving is 1 only while the file is finished and moved into place; every path out of save
        // sets it back to 0.
        state.saving = 1;
        m_window.setStatusText(QStringLiteral(" 保存中．．．"));
        if (!m_file->finishWriting()) {
            failToSave();
            return;
        }
        const qint64 size = m_file->size();
        // A negative expected length skips this comparison, so only the size floor below applies.
        if (m_file->expectedLength() >= 0 && size != m_file->expectedLength()) {
            tooShort();
            return;
        }
        // A file below the floor is discarded rather than treated as a save error, and the
        // destination is left as it was.
        const bool longEnough = isLongEnough(size);
        if (longEnough && !m_file->replaceDestination()) {
            failToSave();
            return;
        }
        if (!longEnough)
            m_file->discard();
        m_context.svc.feedback->setBusyPointer(false);
        state.saving = 0;
        m_window.setStatusText(QString());
        showFreeSpace(m_context, m_window);
        if (!longEnough) {
            m_context.svc.dialogs->message(QStringLiteral("ダウンロード失敗"));
            setEntryText(m_lists, m_station, m_index, m_base);
            state.busy = kIdle;
            return;
        }
        const bool toTemp = isTemporaryFile(m_path);
        // Only a file saved under its own name marks the entry with "*"; a temporary file leaves
        // it unmarked.
        setEntryText(m_lists, m_station, m_index, toTemp ? m_base : m_base + QLatin1Char('*'));
        // busy is idle before the player is opened, so choosing another entry is not refused while
        // it plays.
        state.busy = kIdle;
        if (!play) {
            announce(m_context, QStringLiteral("保存終了"));
            return;
        }
        announce(m_context, QStringLiteral("保存終了。再生を行います。"));
        m_window.setUrlText(m_path);
        m_context.svc.opener->open(m_path);
    }

    AppContext& m_context;
    BroadcastLists& m_lists;
    MainWindowView& m_window;
    int m_station;
    int m_index;
    QString m_path;
    QString m_base;
    std::optional<ReceivingFile> m_file;
    QElapsedTimer m_progressClock;
};

}  // namespace

void setEntryText(BroadcastLists& lists, int station, int index, const QString& text)
{
    // station and index must name an existing line of that station's list.
    lists[station].setText(index, text);
}

QString entryBaseText(const QString& entry)
{
    // Trims, then drops one trailing "#": " 2024-03-15#" gives "2024-03-15", while "2024-03-15##"
    // keeps one "#".
    QString base = entry.trimmed();
    if (base.endsWith(QLatin1Char('#')))
        base.chop(1);
    return base;
}

bool isLongEnough(qint64 bytes)
{
    // Rounds up to whole KiB and needs 50: 50176 bytes gives 49 and fails, 50177 gives 50 and
    // passes.
    return (bytes + 1023) / 1024 >= 50;
}

void downloadEntry(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow, const QString& address,
                   const QString& destination, int station, int index)
{
    // The Download lives only for this call; run returns once the transfer and its outcome have
    // been handled.
    Download(context, lists, mainWindow, station, index).run(address, destination);
}

}  // namespace tolvanir
