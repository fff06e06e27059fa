// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads over a loopback server onto disks that fail: a full disk, a
// volume too small for the declared length, a read-only folder, a folder
// removed while the data comes, a failing disk. Each is told with its
// reason and the folder; the earlier saved file stays as it was and no part
// is left behind.
#include "core/curl_web_client.h"
#include "core/disk_space.h"
#include "playback/download_job.h"
#include "playback/part_file.h"
#include "playback/resume_note.h"
#include "support/faulty_disk.h"
#include "support/loopback_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace tolvanir;
using tolvanir::test::FaultyDisk;

namespace {

// Sizes below are whole mebibytes, so 3, 4, 5 and 6 MB compare directly against the tmpfs size and
// the measured free space.
constexpr qint64 kMB = 1024 * 1024;

// An unreadable or missing file reads as an empty array, so a comparison with expected contents
// fails rather than throws.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the program ends within 10 seconds, exits normally and returns 0. Its error
// output is forwarded, so a refused mount shows up in the test log.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A file system mounted on a folder for one case, unmounted after it.
class Mount {
public:
    // A tmpfs of `megabytes`.
    bool tmpfs(const QString& folder, int megabytes)
    {
        // The size option is given in megabytes; mounting needs privileges, and a false return
        // lets the caller skip the row.
        return mount(folder, {"-t", "tmpfs", "-o", QString("size=%1m").arg(megabytes), "tmpfs", folder});
    }
    // The folder itself again, read-only.
    bool readOnly(const QString& folder)
    {
        // The bind mount is made first and recorded, so the destructor unmounts it even if the
        // read-only remount then fails.
        return mount(folder, {"--bind", folder, folder})
            && run("mount", {"-o", "remount,bind,ro", folder});
    }
    // A lazy unmount detaches the folder even while the job or the server still holds files open
    // in it. It runs only when a mount succeeded.
    ~Mount()
    {
        if (!m_folder.isEmpty())
            run("umount", {"-l", m_folder});
    }

private:
    // The folder is recorded only after mount succeeds, so the destructor never unmounts something
    // this object did not mount.
    bool mount(const QString& folder, const QStringList& arguments)
    {
        if (!run("mount", arguments))
            return false;
        m_folder = folder;
        return true;
    }
    QString m_folder;
};

// A volume measured as nearly full.
class NearlyFullDisk : public DiskSpace {
public:
    // The three numbers multiply to 4,194,304 bytes. That is the 4 MB of free space the job
    // measures whenever this disk is put in the request.
    ClusterInfo clusters(const QString&) override { return {1, 4096, 1024}; }  // 4 MB
    QList<Volume> volumes() override { return {}; }
};

}  // namespace

class TestDiskFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per way the disk fails, each checked for the same visible result.
    void toldWithReason_data();
    void toldWithReason();
    void resumeCountsOnlyTheRest_data();
    void resumeCountsOnlyTheRest();
};

void TestDiskFaults::toldWithReason_data()
{
    QTest::addColumn<QString>("disk");     // how the disk fails
    QTest::addColumn<qint64>("size");      // the broadcast's bytes
    QTest::addColumn<bool>("declared");    // with a Content-Length
    QTest::addColumn<QString>("reason");
    // Each expected reason is one of these texts joined by a fullwidth colon to the destination
    // folder.
    const QString full = "空き容量が足りません";
    const QString notPermitted = "書き込みが許可されていません";
    const QString io = "ディスクの読み書きに失敗しました";
    // No length is declared, so nothing can be refused up front; the 5 MB body fills the 3 MB
    // tmpfs partway through.
    QTest::newRow("full disk: a tmpfs of 3 MB") << "tmpfs" << 5 * kMB << false << full;
    // Injected errors: the faulty writer fails once half the body has been written.
    QTest::newRow("full disk: ENOSPC") << "ENOSPC" << kMB << true << full;
    QTest::newRow("over quota: EDQUOT") << "EDQUOT" << kMB << true << full;
    // Declared lengths larger than the space are refused before the body, so no write happens at
    // all.
    QTest::newRow("declared length beyond a tmpfs of 3 MB") << "tmpfs" << 6 * kMB << true << full;
    // A 5 MB declared length against the 4 MB that NearlyFullDisk reports.
    QTest::newRow("declared length beyond the measured space") << "nearly full" << 5 * kMB << true << full;
    QTest::newRow("read-only folder: a read-only bind") << "read-only" << kMB << true << notPermitted;
    QTest::newRow("no permission: EACCES") << "EACCES" << kMB << true << notPermitted;
    QTest::newRow("no permission: EPERM") << "EPERM" << kMB << true << notPermitted;
    QTest::newRow("read-only file system: EROFS") << "EROFS" << kMB << true << notPermitted;
    // The folder is deleted from inside the writer, after the first bytes have reached the part.
    QTest::newRow("folder removed while the data comes") << "removed" << kMB << true
                                                         << QString("保存先フォルダがありません");
    QTest::newRow("I/O error: EIO") << "EIO" << kMB << true << io;
    // Every write succeeds, and the error appears only when the part is synced at its close.
    QTest::newRow("I/O error when the part is closed") << "EIO at the close" << kMB << true << io;
}

void TestDiskFaults::toldWithReason()
{
    QFETCH(QString, disk);
    QFETCH(qint64, size);
    QFETCH(bool, declared);
    QFETCH(QString, reason);
    // The destination is a subfolder, so it can be mounted over or removed while the temporary top
    // folder remains.
    QTemporaryDir top;
    const QString folder = QDir(top.path()).filePath("radio");
    QVERIFY(QDir().mkpath(folder));
    Mount mount;
    // The tmpfs is mounted before the earlier file is written, so that file lives on the small
    // volume. The read-only bind comes after, so the file could be written first.
    if (disk == "tmpfs" && !mount.tmpfs(folder, 3))
        QSKIP("no tmpfs can be mounted here; the injected ENOSPC stands for it");
    const QString path = QDir(folder).filePath("esp-ondo.mp3");
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("saved earlier");
    }
    if (disk == "read-only" && !mount.readOnly(folder))
        QSKIP("no read-only bind can be mounted here; the injected EROFS stands for it");

    test::LoopbackServer server;
    server.addSite("audio");
    test::Reply reply;
    reply.contentType = "audio/mpeg";
    reply.body = QByteArray(size, 'b');
    // Without a Content-Length, the job can only learn the size as the body arrives.
    reply.omitLength = !declared;
    // 64 KB chunks spread the body over many writes, so a failure halfway lands in the middle of
    // the transfer.
    reply.chunkSize = 64 * 1024;
    server.setReply("audio", "/ondo.mp3", reply);
    CurlWebClient web;
    NearlyFullDisk nearlyFull;
    // The request holds the address, the destination, station 9 and a 10-second timeout.
    DownloadJob::Request request{server.url("audio", "/ondo.mp3"), path, 9, 10};
    // Only this row measures space through the fake; all others use the request's default disk.
    if (disk == "nearly full")
        request.disk = &nearlyFull;
    const std::map<QString, int> injected{{"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EACCES", EACCES},
                                          {"EPERM", EPERM},   {"EROFS", EROFS},   {"EIO", EIO}};
    int writes = 0;
    // The callback configures each writer the job makes. For injected rows, it sets the errno and
    // the byte count after which writes fail.
    request.makeWriter = test::faultyDisk([&](FaultyDisk& writer) {
        if (injected.count(disk)) {
            writer.writeError = injected.at(disk);
            writer.failAfter = size / 2;
        } else if (disk == "EIO at the close") {
            writer.syncError = EIO;
        }
        // The folder is captured by value so the lambda still has the path after the folder is
        // deleted.
        writer.beforeWrite = [&, folder](qint64 written) {
            ++writes;
            // The exists check makes the removal happen once; later writes find no folder.
            if (disk == "removed" && written > 0 && QFileInfo::exists(folder))
                QDir(folder).removeRecursively();
        };
    });
    DownloadJob job(web, request);
    QSignalSpy finished(&job, &Job::finished);
    job.start();
    // The 20-second wait is longer than the job's 10-second timeout, so a stalled transfer still
    // ends the wait with a result.
    QVERIFY(finished.wait(20000));

    QCOMPARE(job.outcome().result, JobOutcome::Failed);
    QCOMPARE(int(job.failure()), int(DownloadJob::Failure::Save));
    QCOMPARE(job.outcome().reason, reason + "：" + folder);
    // Removing the folder also removes the earlier file, so only the other rows can check that
    // file.
    if (disk != "removed")
        QCOMPARE(contents(path), QByteArray("saved earlier"));
    // Neither the part nor its resume note may remain after any of these failures.
    QVERIFY(!QFile::exists(partFilePath(path)));
    QVERIFY(!QFile::exists(resumeNotePath(partFilePath(path))));
    // Only the rows whose tag begins with "declared length" require that the writer was never
    // called.
    if (QString(QTest::currentDataTag()).startsWith("declared length"))
        QCOMPARE(writes, 0);  // refused before any byte of the body
}

void TestDiskFaults::resumeCountsOnlyTheRest_data()
{
    QTest::addColumn<qint64>("kept");
    QTest::addColumn<bool>("fits");
    // With a 6 MB body, keeping 2 MB leaves 4 MB to come, which equals the 4 MB free and counts as
    // fitting. Keeping 1 MB leaves 5 MB, which does not fit.
    QTest::newRow("the rest fits") << 2 * kMB << true;            // 4 MB to come, 4 MB free
    QTest::newRow("the rest does not fit") << kMB << false;       // 5 MB to come
}

// A kept part is resumed when the rest fits in the free space, however long
// the whole file; when it does not fit, the answer is refused before its
// body and the part stays as it was, with its note, to go on once there is
// room.
void TestDiskFaults::resumeCountsOnlyTheRest()
{
    QFETCH(qint64, kept);
    QFETCH(bool, fits);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("esp-ondo.mp3");
    // The byte pattern changes along the body, so a resume from the wrong offset would not
    // reproduce it.
    QByteArray body(6 * kMB, Qt::Uninitialized);
    for (qint64 i = 0; i < body.size(); ++i)
        body[i] = char(i * 31 + i / 4093);
    test::LoopbackServer server;
    server.addSite("audio");
    test::Reply reply;
    reply.contentType = "audio/mpeg";
    reply.body = body;
    // Range support and a validator matching the note's etag are what let the job continue the
    // kept part.
    reply.acceptRanges = true;
    reply.validator = "\"r1\"";
    server.setReply("audio", "/ondo.mp3", reply);
    const QString url = server.url("audio", "/ondo.mp3");
    {
        QFile part(partFilePath(path));
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(body.left(kept));
    }
    // The note matches the served address, station, etag and full length, so the job treats the
    // part as resumable.
    ResumeNote note;
    note.url = url;
    note.station = 9;
    note.etag = "\"r1\"";
    note.length = body.size();
    QVERIFY(writeResumeNote(resumeNotePath(partFilePath(path)), note));

    CurlWebClient web;
    NearlyFullDisk nearlyFull;
    DownloadJob::Request request{url, path, 9, 10};
    request.disk = &nearlyFull;
    DownloadJob job(web, request);
    // Resuming is decided when the job is built, from the part and note on disk, before anything
    // is sent.
    QVERIFY(job.resumes());
    QSignalSpy finished(&job, &Job::finished);
    job.start();
    QVERIFY(finished.wait(20000));
    // The range starts at the kept byte count, for example "bytes=2097152-" when 2 MB is kept.
    QCOMPARE(server.requestDetails().last().headers.value("range"), "bytes=" + QByteArray::number(kept) + "-");
    if (fits) {
        QVERIFY(job.outcome().succeeded());
        QCOMPARE(contents(path), body);
        return;
    }
    QCOMPARE(int(job.failure()), int(DownloadJob::Failure::Save));
    QCOMPARE(job.outcome().reason, "空き容量が足りません：" + folder.path());
    // No earlier file existed here, and the refused transfer must not create one.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(contents(partFilePath(path)), body.left(kept));
    // The note still reads back, so a later try can continue once there is room.
    QVERIFY(readResumeNote(resumeNotePath(partFilePath(path))));
}

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "tst_disk_faults.moc"
