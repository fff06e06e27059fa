// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/disk_fault.h"
#include "core/job.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tolvanir {

class DiskSpace;
class FetchJob;
class FileWriter;
class ReceivingFile;
class WebClient;
struct ResponseHead;

// Downloads one broadcast into its part file (see part_file.h) and puts the
// part in place of the destination when the whole file came and passed the
// size check. Knows nothing of lists: whoever starts it shows what it
// reports. A part kept with its resume note for the same address is
// resumed; the note lies on the disk before the first byte of a body that
// may be resumed, so that a download ended with the program is resumed too.
// An answer whose declared length does not fit in the free space of the
// destination's volume is refused before its body, and a destination whose
// name is longer than a folder holds before anything is asked for. Failed, it says why in
// its reason, failure() and diskFault(); cancelled, it keeps the part with
// its note when the server allowed resuming, and removes it otherwise; the
// destination is never touched but by a success.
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
        // Measures the destination's volume for the free-space check; none:
        // the system's measure.
        DiskSpace* disk = nullptr;
        // Makes what the part is written through; none: the system's calls.
        // Tests put a disk with faults here.
        std::function<std::unique_ptr<FileWriter>()> makeWriter;
    };

    enum class Stage { Waiting, Receiving, Saving, Done };
    enum class Failure {
        None,
        Transfer,  // the transfer failed or came short: the reason says why
        TooSmall,  // 50,176 bytes or fewer: no broadcast ("ダウンロード失敗")
        Save,      // the file could not be written: diskFault() says why (None: its name is too long)
    };

    DownloadJob(WebClient& web, Request request);
    ~DownloadJob() override;

    const Request& request() const { return m_request; }
    // A kept part of this address is there to be resumed (known at once).
    bool resumes() const { return m_resumes; }
    Stage stage() const { return m_stage; }
    Failure failure() const { return m_failure; }
    DiskFault diskFault() const { return m_diskFault; }
    // The folder the file is written in, as the user is told it.
    QString folder() const;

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
    QString judgeHead(const ResponseHead& head);
    bool fitsOnDisk() const;
    void transferEnded();
    void failWith(Failure failure, const QString& reason);
    void failOnDisk();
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
    DiskFault m_diskFault = DiskFault::None;
};

// A received file of 50,176 bytes or fewer is no broadcast.
bool isLongEnough(qint64 bytes);

}  // namespace tolvanir
