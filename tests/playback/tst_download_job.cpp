// SPDX-License-Identifier: GPL-3.0-or-later
// One download as a job, over a transport that goes as the test says: what
// is saved, what is kept for resuming, and what a cancel leaves, at each
// stage of the transfer.
#include "playback/download_job.h"
#include "playback/part_file.h"
#include "playback/resume_note.h"
#include "support/fake_web.h"
#include "support/faulty_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::FakeFetchJob;

namespace {

constexpr qint64 kSize = 60000;
const QString kUrl = QStringLiteral("http://esp.example/ondo.mp3");

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

struct Scene {
    Scene() : path(QDir(folder.path()).filePath("esp-ondo.mp3")) {}

    DownloadJob& start(std::function<std::unique_ptr<FileWriter>()> makeWriter = {})
    {
        DownloadJob::Request request{kUrl, path, 9, 1200};
        request.makeWriter = std::move(makeWriter);
        job = std::make_unique<DownloadJob>(web, request);
        job->start();
        return *job;
    }
    FakeFetchJob& transfer() { return *web.started.last(); }
    QString part() const { return partFilePath(path); }
    QString note() const { return resumeNotePath(part()); }

    QTemporaryDir folder;
    QString path;
    test::FakeWebClient web;
    std::unique_ptr<DownloadJob> job;
};

}  // namespace

class TestDownloadJob : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saved();
    void failures_data();
    void failures();
    void cancel_data();
    void cancel();
    void droppedWhenTheProgramEnds();
    void nameTooLongRefusedBeforeTheTransfer();
    void noteOnDiskBeforeTheBody_data();
    void noteOnDiskBeforeTheBody();
};

void TestDownloadJob::saved()
{
    Scene s;
    DownloadJob& job = s.start();
    QSignalSpy progress(&job, &Job::progress);
    QSignalSpy finished(&job, &Job::finished);
    QCOMPARE(job.stage(), DownloadJob::Stage::Receiving);
    QCOMPARE(s.transfer().request().url, kUrl);
    QCOMPARE(s.transfer().request().timeoutSeconds, 1200);
    QVERIFY(s.transfer().sendHead(200, kSize));
    s.transfer().sendBody(QByteArray(kSize / 2, 'a'));
    s.transfer().sendBody(QByteArray(kSize / 2, 'b'));
    QCOMPARE(progress.last().at(0).toLongLong(), kSize);
    QCOMPARE(progress.last().at(1).toLongLong(), kSize);
    s.transfer().succeed();
    QCOMPARE(finished.size(), 1);
    QVERIFY(job.outcome().succeeded());
    QCOMPARE(contents(s.path), QByteArray(kSize / 2, 'a') + QByteArray(kSize / 2, 'b'));
    QVERIFY(!QFile::exists(s.part()));
}

void TestDownloadJob::failures_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not found") << "404" << int(DownloadJob::Failure::Transfer) << "404 Not Found";
    QTest::newRow("too small") << "small" << int(DownloadJob::Failure::TooSmall) << "ダウンロード失敗";
    QTest::newRow("shorter than declared") << "short" << int(DownloadJob::Failure::Transfer)
                                           << "受信が途中で切れました（30000 / 60000 バイト）";
    // A transport's write error with no errno from the disk: the disk's
    // failure in general words, with the folder.
    QTest::newRow("disk refused the data") << "disk" << int(DownloadJob::Failure::Save)
                                           << "ディスクの読み書きに失敗しました：{folder}";
}

// A failed download leaves the earlier saved file as it was and no part.
void TestDownloadJob::failures()
{
    QFETCH(QString, how);
    QFETCH(int, failure);
    QFETCH(QString, reason);
    Scene s;
    reason.replace("{folder}", s.folder.path());
    write(s.path, "saved earlier");
    DownloadJob& job = s.start();
    if (how == "404") {
        s.transfer().failWith(FetchFailure::HttpStatus, "404 Not Found");
    } else if (how == "small") {
        s.transfer().sendHead(200, 50176);
        s.transfer().sendBody(QByteArray(50176, 's'));
        s.transfer().succeed();
    } else if (how == "short") {
        s.transfer().sendHead(200, kSize);
        s.transfer().sendBody(QByteArray(kSize / 2, 's'));
        s.transfer().succeed();
    } else {
        s.transfer().sendHead(200, kSize);
        s.transfer().failWith(FetchFailure::WriteError, "No space left on device");
    }
    QCOMPARE(job.outcome().result, JobOutcome::Failed);
    QCOMPARE(int(job.failure()), failure);
    QCOMPARE(job.outcome().reason.isEmpty(), reason.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(job.outcome().reason, reason);
    QCOMPARE(contents(s.path), QByteArray("saved earlier"));
    QVERIFY(!QFile::exists(s.part()));
}

void TestDownloadJob::cancel_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("partKept");
    QTest::newRow("before the head") << "head" << false;
    QTest::newRow("in the body, ranges allowed") << "body" << true;
    QTest::newRow("in the body, no ranges") << "body, no ranges" << false;
    QTest::newRow("resuming, before the head") << "resume, head" << true;
    QTest::newRow("resuming, in the body") << "resume, body" << true;
}

// A cancel stops the transfer at once; the earlier saved file stays as it
// was; the part and its note stay where the server allowed resuming.
void TestDownloadJob::cancel()
{
    QFETCH(QString, stage);
    QFETCH(bool, partKept);
    Scene s;
    write(s.path, "saved earlier");
    const bool resuming = stage.startsWith("resume");
    if (resuming) {
        write(s.part(), QByteArray(1000, 'k'));
        ResumeNote note;
        note.url = kUrl;
        note.station = 9;
        note.etag = "\"e1\"";
        note.length = kSize;
        QVERIFY(writeResumeNote(s.note(), note));
    }
    DownloadJob& job = s.start();
    QCOMPARE(job.resumes(), resuming);
    if (stage.endsWith("body")) {
        QVERIFY(s.transfer().sendHead(200, kSize, true, "\"e1\""));
        s.transfer().sendBody(QByteArray(20000, 'b'));
    } else if (stage == "body, no ranges") {
        QVERIFY(s.transfer().sendHead(200, kSize));
        s.transfer().sendBody(QByteArray(20000, 'b'));
    }
    QSignalSpy finished(&job, &Job::finished);
    job.cancel();
    QCOMPARE(finished.size(), 1);  // at once
    QVERIFY(job.outcome().cancelled());
    QVERIFY(s.transfer().wasCancelled());
    QCOMPARE(contents(s.path), QByteArray("saved earlier"));
    QCOMPARE(QFile::exists(s.part()), partKept);
    QCOMPARE(QFile::exists(s.note()), partKept);
    if (stage == "resume, head")
        QCOMPARE(contents(s.part()), QByteArray(1000, 'k'));
    job.cancel();  // a second cancel changes nothing
    QCOMPARE(finished.size(), 1);
}

void TestDownloadJob::droppedWhenTheProgramEnds()
{
    Scene s;
    DownloadJob& job = s.start();
    s.transfer().sendHead(200, kSize);
    s.transfer().sendBody(QByteArray(kSize, 'd'));
    job.dropWhenReceived();
    s.transfer().succeed();
    QVERIFY(job.outcome().cancelled());
    QVERIFY(job.wasDropped());
    QVERIFY(!QFile::exists(s.path));
    QVERIFY(!QFile::exists(s.part()));
}

// A destination whose name does not fit in the 255 bytes of a file name is
// refused in words before anything is asked of the server: a transfer run
// to its end could never be put in place.
void TestDownloadJob::nameTooLongRefusedBeforeTheTransfer()
{
    Scene s;
    s.path = QDir(s.folder.path()).filePath("esp-" + QString(100, QChar(0x3042)) + ".mp3");  // 308 bytes
    DownloadJob& job = s.start();
    QCOMPARE(job.outcome().result, JobOutcome::Failed);
    QCOMPARE(job.failure(), DownloadJob::Failure::Save);
    QCOMPARE(job.outcome().reason, QString("ファイル名が長すぎます（308 バイト、上限 255 バイト）"));
    QVERIFY(s.web.started.isEmpty());
    QVERIFY(QDir(s.folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestDownloadJob::noteOnDiskBeforeTheBody_data()
{
    QTest::addColumn<bool>("partThere");
    QTest::addColumn<bool>("acceptsRanges");
    QTest::addColumn<QByteArray>("etag");
    QTest::newRow("ranges and an etag") << false << true << QByteArray("\"e1\"");
    QTest::newRow("no ranges") << false << false << QByteArray("\"e1\"");
    QTest::newRow("no validator") << false << true << QByteArray();
    QTest::newRow("a kept part, answered whole") << true << true << QByteArray("\"e2\"");
    QTest::newRow("a kept part, answered whole without ranges") << true << false << QByteArray("\"e2\"");
}

// When the first byte of the body reaches the part, the note of an answer
// that may be resumed is on the disk already, and none of an older answer
// is: a download ended with the program (killed, the power gone) at any
// byte leaves a part that the next try resumes.
void TestDownloadJob::noteOnDiskBeforeTheBody()
{
    QFETCH(bool, partThere);
    QFETCH(bool, acceptsRanges);
    QFETCH(QByteArray, etag);
    Scene s;
    if (partThere) {
        write(s.part(), QByteArray(1000, 'k'));
        ResumeNote note;
        note.url = kUrl;
        note.station = 9;
        note.etag = "\"e1\"";
        note.length = kSize;
        QVERIFY(writeResumeNote(s.note(), note));
    }
    std::optional<ResumeNote> noteAtFirstByte;
    bool written = false;
    DownloadJob& job = s.start(test::faultyDisk([&](test::FaultyDisk& disk) {
        disk.beforeWrite = [&](qint64 length) {
            if (!written)
                noteAtFirstByte = readResumeNote(s.note());
            written = true;
            QCOMPARE(length, 0);  // the part was started anew
        };
    }));
    QCOMPARE(job.resumes(), partThere);
    QVERIFY(s.transfer().sendHead(200, kSize, acceptsRanges, etag));
    s.transfer().sendBody(QByteArray(kSize / 2, 'h'));
    QVERIFY(written);
    const bool resumable = acceptsRanges && !etag.isEmpty();
    QCOMPARE(bool(noteAtFirstByte), resumable);
    if (resumable) {
        QCOMPARE(noteAtFirstByte->url, kUrl);
        QCOMPARE(noteAtFirstByte->station, 9);
        QCOMPARE(noteAtFirstByte->validator(), etag);
        QCOMPARE(noteAtFirstByte->length, kSize);
    }
    // The program ends here as a kill ends it: what it leaves is resumed
    // from the bytes it holds.
    QCOMPARE(QFileInfo(s.part()).size(), kSize / 2);
    test::FakeWebClient again;
    DownloadJob next(again, DownloadJob::Request{kUrl, s.path, 9, 1200});
    QCOMPARE(next.resumes(), resumable);
    next.start();
    QCOMPARE(again.started.last()->request().extraFields,
             resumable ? "Range: bytes=30000-\r\nIf-Range: " + etag + "\r\n" : QByteArray());
    next.cancel();
}

QTEST_GUILESS_MAIN(TestDownloadJob)
#include "tst_download_job.moc"
