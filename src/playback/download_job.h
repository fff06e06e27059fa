// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/job.h"

#include <QString>

#include <memory>
#include <optional>

namespace tolvanir {

class FetchJob;
class ReceivingFile;
class WebClient;

// Downloads one broadcast into its part file (see part_file.h) and puts the
// part in place of the destination when the whole file came and passed the
// size check. Knows nothing of lists: whoever starts it shows what it
// reports. A part kept from a cut-off download of the same address is
// resumed. Failed, it says why in its reason and failure(); cancelled, it
// keeps the part with its resume note when the server allowed resuming, and
// removes it otherwise; the destination is never touched but by a success.
class DownloadJob : public Job {
    Q_OBJECT
public:
    // One broadcast to download: its address, the file to save it as, the
    // station it belongs to (kept in the resume note of a part) and the
    // time-out.
    struct Request {
        QString address;
        QString destination;
        int station = -1;
        int timeoutSeconds = 1200;
    };

    enum class Stage { Waiting, Receiving, Saving, Done };
    enum class Failure {
        None,
        Transfer,  // the transfer failed or came short: the reason says why
        TooSmall,  // 50,176 bytes or fewer: no broadcast ("ダウンロード失敗")
        Save,      // the file could not be written
    };

    DownloadJob(WebClient& web, Request request);
    ~DownloadJob() override;

    const Request& request() const { return m_request; }
    // A kept part of this address is there to be resumed (known at once).
    bool resumes() const { return m_resumes; }
    Stage stage() const { return m_stage; }
    Failure failure() const { return m_failure; }

    // The program is ending: a transfer that ends well is not saved, its part
    // goes, and the job ends cancelled. A failed one ends as it would.
    void dropWhenReceived() { m_dropWhenReceived = true; }
    // The job ended so: nothing was saved because the program ends.
    bool wasDropped() const { return m_dropped; }

Q_SIGNALS:
    // The part file is open and the transfer runs.
    void receiving();
    // The transfer ended well; the file is being put in place.
    void saving();

protected:
    void begin() override;
    void stop() override;

private:
    void transferEnded();
    void failWith(Failure failure, const QString& reason);
    void save();

    WebClient& m_web;
    Request m_request;
    std::unique_ptr<ReceivingFile> m_file;
    std::unique_ptr<FetchJob> m_transfer;
    bool m_resumes = false;
    bool m_dropWhenReceived = false;
    bool m_dropped = false;
    Stage m_stage = Stage::Waiting;
    Failure m_failure = Failure::None;
};

// A received file of 50,176 bytes or fewer is no broadcast.
bool isLongEnough(qint64 bytes);

}  // namespace tolvanir
