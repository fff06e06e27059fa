// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/part_file.h"
#include "playback/resume_note.h"
#include "playback/stale_parts.h"
#include "support/playback_harness.h"

#include <QFileInfo>
#include <QTest>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;
using tolvanir::test::Reply;

namespace {

// Length of every test broadcast and the byte where cut-offs happen; kHalf is also where the
// resumed Range starts, as in "bytes=150000-".
constexpr qint64 kSize = 300000;
constexpr qint64 kHalf = 150000;
// A strong entity tag, quotes included, as the server sends it in ETag and as it must come back in
// If-Range.
const QByteArray kEtag = "\"v1\"";

// A body in which every position differs from its neighbours, so that a
// file put together from the wrong pieces shows.
QByteArray broadcast(char seed)
{
    // Byte i is (7i + i/251 + seed) mod 256: for seed 1, byte 0 is 1, byte 1 is 8 and byte 251 is
    // 223. The i/251 term makes bytes 256 apart differ by 1 or 2, so a piece shifted by a multiple
    // of 256 is still caught. Different seeds differ at every position.
    QByteArray bytes(kSize, Qt::Uninitialized);
    for (qint64 i = 0; i < kSize; ++i)
        bytes[i] = char((i * 7 + i / 251 + seed) & 0xff);
    return bytes;
}

// cutAt is the byte count after which the server drops the reply; -1 sends the full body.
Reply audio(const QByteArray& body, const QByteArray& validator, bool ranges, qint64 cutAt = -1)
{
    Reply r;
    r.contentType = "audio/mpeg";
    r.body = body;
    r.acceptRanges = ranges;
    r.validator = validator;
    r.dropAfterBytes = cutAt;
    return r;
}

// One harness with one entry, "elsendo" at station 9; the saved file, its part file and the note
// all derive from path.
struct Scene {
    Scene()
    {
        url = h.url("/elsendo.mp3");
        path = h.saved("esp-elsendo.mp3");
        index = h.add(9, "elsendo", url);
        // The mode under which the tests expect the finished download at path.
        h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    }

    // Chooses the entry (a reservation when `reserved`) and downloads it.
    void choose(bool reserved = false)
    {
        // Clears what the last choice left in messages, announcements and progress, so each choice
        // is checked only on its own output.
        h.env.dialogs.messages.clear();
        h.env.clipboard.texts.clear();
        h.window.progress.clear();
        // Sets the marker afresh on each choice, since a finished download changes the entry's
        // text.
        h.lists[9].setMarker(index, reserved ? Marker::Reserved : Marker::None);
        h.choose(9, index);
    }

    QString part() const { return partFilePath(path); }
    // The note path is derived from the part path, which in turn comes from the saved path.
    QString note() const { return resumeNotePath(part()); }
    // Details of the latest request the test server answered: headers, answered status and byte
    // count.
    test::Request lastRequest() const { return h.server.requestDetails().last(); }

    PlaybackHarness h;
    QString url;
    QString path;
    int index = 0;
};

}  // namespace

class TestResume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutOffBroadcastResumed_data();
    void cutOffBroadcastResumed();
    void wholeFileWhenRangesAreNotServed_data();
    void wholeFileWhenRangesAreNotServed();
    void changedFileComesWhole();
    void wrongPartialAnswerFails_data();
    void wrongPartialAnswerFails();
    void otherAddressStartsAnew();
    void batchResumesReservedEntry();
    void codedBroadcastDecodedNeverResumed();
    void noteReadBack_data();
    void noteReadBack();
    void staleParts_data();
    void staleParts();
};

void TestResume::cutOffBroadcastResumed_data()
{
    // ending "close" or "reset" drops the reply at kHalf, cleanly or by reset; "stall" drops
    // nothing and lets the time-out cut it off.
    QTest::addColumn<QByteArray>("validator");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("ifRange");
    QTest::newRow("etag, clean close") << kEtag << "close" << kEtag;
    QTest::newRow("etag, reset") << kEtag << "reset" << kEtag;
    QTest::newRow("etag, time-out") << kEtag << "stall" << kEtag;
    QTest::newRow("last-modified") << QByteArray("Tue, 12 Mar 2013 08:00:00 GMT") << "close"
                                   << QByteArray("Tue, 12 Mar 2013 08:00:00 GMT");
}

// Cut at half: the part is kept with its note; the next Enter asks for the
// rest with Range and If-Range, gets only the rest, and the saved file is the
// original, byte for byte.
void TestResume::cutOffBroadcastResumed()
{
    QFETCH(QByteArray, validator);
    QFETCH(QString, ending);
    QFETCH(QByteArray, ifRange);
    Scene s;
    const QByteArray original = broadcast(1);
    // A stall needs no cut: the pause after the first chunk trips the time-out instead.
    Reply first = audio(original, validator, true, ending == "stall" ? -1 : kHalf);
    first.reset = ending == "reset";
    if (ending == "stall") {
        // Half, then a pause longer than the time-out.
        first.chunkSize = int(kHalf);
        first.chunkDelayMs = 4000;
        // A one-second time-out against a 4000 ms pause makes the time-out certain.
        s.h.env.context.net.setDownloadTimeoutSeconds(1);
    }
    s.h.server.setReply("audio", "/elsendo.mp3", first);
    s.choose();
    // Restored before the second choice so that the resumed download is not timed out too.
    s.h.env.context.net.setDownloadTimeoutSeconds(10);
    QCOMPARE(s.h.env.dialogs.messages.size(), 1);
    // The two messages tell a cut from a time-out; exactly one dialog appears either way.
    QCOMPARE(s.h.env.dialogs.messages.first().startsWith("受信が途中で切れました"), ending != "stall");
    QCOMPARE(s.h.env.dialogs.messages.first().startsWith("タイムアウトしました（"), ending == "stall");
    QCOMPARE(s.h.window.statusText, QString("ダウンロードエラー．．．"));
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo"));
    QVERIFY(!QFile::exists(s.path));
    // At most kHalf bytes were sent, and at least one must have been kept for a resume to follow.
    const qint64 kept = QFileInfo(s.part()).size();
    QVERIFY(kept > 0 && kept <= kHalf);
    QVERIFY(QFile::exists(s.note()));

    s.h.server.setReply("audio", "/elsendo.mp3", audio(original, validator, true));
    s.choose();
    QCOMPARE(s.h.env.clipboard.texts, (QStringList{"ダウンロード再開", "保存終了。再生を行います。"}));
    const test::Request request = s.lastRequest();
    // The Range asks from the first missing byte: with kept at 150000, it is "bytes=150000-".
    QCOMPARE(request.headers.value("range"), "bytes=" + QByteArray::number(kept) + "-");
    QCOMPARE(request.headers.value("if-range"), ifRange);
    QCOMPARE(request.answeredStatus, 206);
    // Only the rest travels: for a part of 150000 bytes, 300000 - 150000 = 150000 bytes.
    QCOMPARE(request.answeredBytes, kSize - kept);
    QVERIFY(s.h.env.dialogs.messages.isEmpty());
    QCOMPARE(PlaybackHarness::contents(s.path), original);
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo*"));
    QVERIFY(!QFile::exists(s.part()));
    QVERIFY(!QFile::exists(s.note()));
    // The progress counted the bytes already there.
    QVERIFY(!s.h.window.progress.isEmpty());
    QVERIFY(s.h.window.progress.first().first >= kept);
    QCOMPARE(s.h.window.progress.first().second, kSize);
}

// Without ranges, or when the server answers the range with the whole file:
// the whole file, from its start.
void TestResume::wholeFileWhenRangesAreNotServed_data()
{
    // rangesDeclared sets Accept-Ranges, and validatorDeclared sends kEtag or nothing; partKept is
    // whether the cut-off first reply leaves a part and a note behind.
    QTest::addColumn<bool>("rangesDeclared");
    QTest::addColumn<bool>("validatorDeclared");
    QTest::addColumn<bool>("partKept");
    // Without Accept-Ranges or without a validator nothing is kept, so the second choice starts
    // fresh.
    QTest::newRow("no Accept-Ranges") << false << true << false;
    QTest::newRow("no validator") << true << false << false;
    // The part is kept and the second request carries Range, but the server answers 200 with the
    // whole body. The saved file must still equal the original, so the kept part is not put in
    // front of it.
    QTest::newRow("ranges declared, then ignored") << true << true << true;
}

void TestResume::wholeFileWhenRangesAreNotServed()
{
    QFETCH(bool, rangesDeclared);
    QFETCH(bool, validatorDeclared);
    QFETCH(bool, partKept);
    Scene s;
    const QByteArray original = broadcast(2);
    const QByteArray validator = validatorDeclared ? kEtag : QByteArray();
    s.h.server.setReply("audio", "/elsendo.mp3", audio(original, validator, rangesDeclared, kHalf));
    s.choose();
    QCOMPARE(QFile::exists(s.part()), partKept);
    QCOMPARE(QFile::exists(s.note()), partKept);
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo"));

    s.h.server.setReply("audio", "/elsendo.mp3", audio(original, validator, false));  // answers every GET whole
    s.choose();
    // The first announcement tells a resumption from a fresh start.
    QCOMPARE(s.h.env.clipboard.texts.first(), partKept ? QString("ダウンロード再開") : QString("ダウンロード開始"));
    QCOMPARE(s.lastRequest().headers.contains("range"), partKept);
    QCOMPARE(s.lastRequest().answeredStatus, 200);
    QCOMPARE(PlaybackHarness::contents(s.path), original);
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo*"));
    QVERIFY(!QFile::exists(s.part()));
    QVERIFY(!QFile::exists(s.note()));
}

// The file changed between the two choices (a new validator): If-Range makes
// the server send the whole new file, never a mix of the two.
void TestResume::changedFileComesWhole()
{
    // The new body is another pattern plus 1000 more bytes, so any mix of the old part and the new
    // body would differ from it in content or length.
    Scene s;
    s.h.server.setReply("audio", "/elsendo.mp3", audio(broadcast(3), kEtag, true, kHalf));
    s.choose();
    QVERIFY(QFile::exists(s.note()));
    QByteArray changed = broadcast(4);
    changed.append(QByteArray(1000, 'n'));
    s.h.server.setReply("audio", "/elsendo.mp3", audio(changed, "\"v2\"", true));
    s.choose();
    // If-Range still carries the old tag kept in the note, which is what lets the server answer
    // 200 instead of 206.
    QCOMPARE(s.lastRequest().headers.value("if-range"), kEtag);
    QCOMPARE(s.lastRequest().answeredStatus, 200);
    QCOMPARE(PlaybackHarness::contents(s.path), changed);
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo*"));
}

// A partial answer that does not fit what is kept: a failure, and nothing of
// it is saved or kept.
void TestResume::wrongPartialAnswerFails_data()
{
    // contentRange is sent as it stands; for the 206 rows the expected message repeats it in
    // parentheses.
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The range itself is right; only the body is deflate coded.
    QTest::newRow("the rest in a content coding") << QByteArray("bytes 150000-299999/300000") << 206
                                                  << "サーバーが続きを圧縮して送りました。続きから受け取れません";
    QTest::newRow("wrong start") << QByteArray("bytes 10-299999/300000") << 206
                                 << "サーバーが送った範囲が正しくありません（bytes 10-299999/300000）";
    QTest::newRow("wrong full length") << QByteArray("bytes 150000-299999/400000") << 206
                                       << "サーバーが送った範囲が正しくありません（bytes 150000-299999/400000）";
    QTest::newRow("no range at all") << QByteArray("none") << 206 << "サーバーが送った範囲が正しくありません（none）";
    QTest::newRow("range refused") << QByteArray("bytes */300000") << 416 << "求めた範囲がありません（HTTP 416）";
    QTest::newRow("no content") << QByteArray("bytes */300000") << 204 << "サーバーの応答が正しくありません（204）";
}

void TestResume::wrongPartialAnswerFails()
{
    QFETCH(QByteArray, contentRange);
    QFETCH(int, status);
    QFETCH(QString, message);
    Scene s;
    const QByteArray original = broadcast(5);
    s.h.server.setReply("audio", "/elsendo.mp3", audio(original, kEtag, true, kHalf));
    s.choose();
    // A clean close at kHalf leaves exactly kHalf bytes in the part.
    QCOMPARE(QFileInfo(s.part()).size(), kHalf);

    // The body is the true rest, so apart from the coding row only the status and Content-Range
    // make the answer wrong.
    Reply wrong = audio(original.mid(kHalf), kEtag, true);
    wrong.status = status;
    wrong.reason = status == 206 ? "Partial Content" : status == 416 ? "Range Not Satisfiable" : "No Content";
    wrong.contentRange = contentRange;
    if (QString(QTest::currentDataTag()).contains("coding")) {
        // qCompress puts a 4-byte length before a zlib stream; dropping it leaves the zlib stream
        // that HTTP calls deflate.
        wrong.body = qCompress(wrong.body).mid(4);  // the deflate coding
        wrong.extraHeaders = "Content-Encoding: deflate\r\n";
    }
    s.h.server.setReply("audio", "/elsendo.mp3", wrong);
    s.choose();
    // The request was the right one; the failure lies only in the answer.
    QCOMPARE(s.lastRequest().headers.value("range"), QByteArray("bytes=150000-"));
    QCOMPARE(s.h.env.dialogs.messages, QStringList{message});
    QCOMPARE(s.h.window.statusText, QString("ダウンロードエラー．．．"));
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo"));
    // A wrong answer also discards the part and the note, so the next choice starts anew.
    QVERIFY(!QFile::exists(s.path));
    QVERIFY(!QFile::exists(s.part()));
    QVERIFY(!QFile::exists(s.note()));
}

// A server that codes a broadcast although it was asked for it as stored:
// the file is saved decoded, and a cut-off is never resumed, since its
// ranges would count coded bytes.
void TestResume::codedBroadcastDecodedNeverResumed()
{
    Scene s;
    const QByteArray original = broadcast(6);
    Reply coded = audio(qCompress(original).mid(4), kEtag, true);  // the deflate coding
    coded.extraHeaders = "Content-Encoding: deflate\r\n";
    s.h.server.setReply("audio", "/elsendo.mp3", coded);
    s.choose();
    // The program asks for the stored form, yet the server codes the body anyway; the saved file
    // must still equal the decoded original.
    QCOMPARE(s.lastRequest().headers.value("accept-encoding"), QByteArray("identity"));
    QCOMPARE(PlaybackHarness::contents(s.path), original);
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo*"));

    // Removes the saved file so that the second choice downloads again.
    QFile::remove(s.path);
    // Cut halfway through the coded bytes.
    coded.dropAfterBytes = coded.body.size() / 2;
    s.h.server.setReply("audio", "/elsendo.mp3", coded);
    s.choose();
    QCOMPARE(s.h.window.statusText, QString("ダウンロードエラー．．．"));
    QVERIFY(!QFile::exists(s.path));
    QVERIFY(!QFile::exists(s.part()));
    // With no part and no note left, no later choice can send a Range for this entry.
    QVERIFY(!QFile::exists(s.note()));
}

// A part kept for another address is no part of this one.
void TestResume::otherAddressStartsAnew()
{
    // The note records /elsendo.mp3. The entry then points at /alia.mp3 but keeps its text, so it
    // saves to the same path and finds the old part beside it.
    Scene s;
    s.h.server.setReply("audio", "/elsendo.mp3", audio(broadcast(6), kEtag, true, kHalf));
    s.choose();
    QVERIFY(QFile::exists(s.note()));
    const QByteArray other = broadcast(7);
    s.h.server.setReply("audio", "/alia.mp3", audio(other, kEtag, true));
    s.url = s.h.url("/alia.mp3");
    s.h.lists[9].setUrl(s.index, s.url, QString());
    s.choose();
    // The leftover part is ignored: the download starts fresh, without Range, and the new body is
    // saved whole.
    QCOMPARE(s.h.env.clipboard.texts.first(), QString("ダウンロード開始"));
    QVERIFY(!s.lastRequest().headers.contains("range"));
    QCOMPARE(PlaybackHarness::contents(s.path), other);
}

// The batch of reservations resumes a reserved entry the same way.
void TestResume::batchResumesReservedEntry()
{
    Scene s;
    const QByteArray original = broadcast(8);
    s.h.server.setReply("audio", "/elsendo.mp3", audio(original, kEtag, true, kHalf));
    // Reserved, then cut off at kHalf.
    s.choose(true);
    // The failed download leaves the text without '#', so the reservation is set again below.
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo"));
    QVERIFY(QFile::exists(s.note()));

    // Another broadcast is chosen; the batch that follows it takes the
    // reserved entry.
    s.h.server.setReply("audio", "/elsendo.mp3", audio(original, kEtag, true));
    s.h.lists[9].setMarker(s.index, Marker::Reserved);
    // A second entry on station 2, which is the one chosen.
    const int chosen = s.h.add(2, "2013-03-01", s.h.serve("/3zzz.mp3", 60000));
    s.h.env.clipboard.texts.clear();
    s.h.choose(2, chosen);
    // The first two announcements are skipped; after them must come the resumption of the reserved
    // entry and its save, in that order.
    QCOMPARE(s.h.env.clipboard.texts.mid(2), (QStringList{"ダウンロード再開", "保存終了"}));
    QCOMPARE(s.lastRequest().headers.value("range"), QByteArray("bytes=150000-"));
    QCOMPARE(s.lastRequest().answeredStatus, 206);
    QCOMPARE(PlaybackHarness::contents(s.path), original);
    QCOMPARE(s.h.lists[9].text(s.index), QString("elsendo*"));
    // Only the chosen entry is opened; the reserved one is saved but not played.
    QCOMPARE(s.h.env.opener.opened, QStringList{s.h.saved("3zzz-2013-03-01.mp3")});  // the reserved one is not played
}

void TestResume::noteReadBack_data()
{
    // validator is what the note should keep; an empty one means forAnswer must give no note.
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<QByteArray>("lastModified");
    QTest::addColumn<bool>("acceptsRanges");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("validator");  // empty: no note
    QTest::addColumn<bool>("encoded");
    QTest::newRow("etag") << kEtag << QByteArray() << true << qint64(10) << kEtag << false;
    QTest::newRow("a content coding") << kEtag << QByteArray() << true << qint64(10) << QByteArray() << true;
    // A strong etag wins over Last-Modified. A weak "W/" etag falls back to the date, and with no
    // date there is no note.
    QTest::newRow("etag before date") << kEtag << QByteArray("Tue, 12 Mar 2013") << true << qint64(10) << kEtag << false;
    QTest::newRow("weak etag: the date") << QByteArray("W/\"x\"") << QByteArray("Tue, 12 Mar 2013") << true
                                         << qint64(10) << QByteArray("Tue, 12 Mar 2013") << false;
    QTest::newRow("weak etag alone") << QByteArray("W/\"x\"") << QByteArray() << true << qint64(10) << QByteArray() << false;
    // No Accept-Ranges, an unknown length (-1) or a content coding each rule out a note.
    QTest::newRow("no ranges") << kEtag << QByteArray() << false << qint64(10) << QByteArray() << false;
    QTest::newRow("no length") << kEtag << QByteArray() << true << qint64(-1) << QByteArray() << false;
    // An etag holding a line break gives no note.
    QTest::newRow("validator over two lines") << QByteArray("\"a\"\nurl=x") << QByteArray() << true << qint64(10)
                                              << QByteArray() << false;
}

void TestResume::noteReadBack()
{
    QFETCH(QByteArray, etag);
    QFETCH(QByteArray, lastModified);
    QFETCH(bool, acceptsRanges);
    QFETCH(qint64, length);
    QFETCH(QByteArray, validator);
    QFETCH(bool, encoded);
    // The response head is built by hand; no server is involved.
    ResponseHead head;
    head.status = 200;
    head.encoded = encoded;
    head.acceptsRanges = acceptsRanges;
    head.etag = etag;
    head.lastModified = lastModified;
    head.length = length;
    // forAnswer gives an empty result when the answer cannot be resumed; the address, station 9
    // and length travel into the note.
    const auto note = ResumeNote::forAnswer("http://esp.example/x.mp3", 9, head, length);
    QCOMPARE(bool(note), !validator.isEmpty());
    if (!note)
        return;
    QCOMPARE(note->validator(), validator);
    QTemporaryDir dir;
    // Writes the note and reads it back; the address, station, validator and length must survive
    // the round trip.
    QVERIFY(writeResumeNote(dir.filePath("x.resume"), *note));
    const auto read = readResumeNote(dir.filePath("x.resume"));
    QVERIFY(read);
    QCOMPARE(read->url, note->url);
    QCOMPARE(read->station, 9);
    QCOMPARE(read->validator(), validator);
    QCOMPARE(read->length, length);
}

// After a run, kept parts go when old or for an address their station's
// entries no longer have; a station without entries keeps its own, and a
// note that does not read as the program's is never touched.
void TestResume::staleParts_data()
{
    // url and station go into the note, and ageDays sets its modification time back; kept is
    // whether the part and the note both survive.
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("kept");
    QTest::newRow("an entry's address") << "http://esp.example/a.mp3" << 9 << 0 << true;
    QTest::newRow("a relative entry's address") << "http://esp.example/podkasto/r.mp3" << 9 << 0 << true;
    QTest::newRow("30 days old") << "http://esp.example/a.mp3" << 9 << 30 << true;
    QTest::newRow("31 days old") << "http://esp.example/a.mp3" << 9 << 31 << false;
    QTest::newRow("an address no entry has") << "http://esp.example/gone.mp3" << 9 << 0 << false;
    // Station 3 has entries, but none with this address.
    QTest::newRow("another station's address") << "http://esp.example/a.mp3" << 3 << 0 << false;
    // Station 1 has no entries at all, so its part is kept.
    QTest::newRow("a station without entries") << "http://pola.example/p.mp3" << 1 << 0 << true;
    // An empty url writes text that is not a note; it stays.
    QTest::newRow("not the program's note") << "" << 9 << 0 << true;
}

void TestResume::staleParts()
{
    QFETCH(QString, url);
    QFETCH(int, station);
    QFETCH(int, ageDays);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    BroadcastLists lists;
    lists[9].append("a", "http://esp.example/a.mp3");
    lists[9].append("r", "/podkasto/r.mp3", "http://esp.example/eo/");
    lists[3].append("2013-02-24", "http://boanova.example/b.mp3");
    // A part name in the station's naming, with the note path derived from it.
    const QString part = folder.filePath("esp-x.mp3.part");
    const QString notePath = resumeNotePath(part);
    PlaybackHarness::write(part, "half");
    if (url.isEmpty()) {
        PlaybackHarness::write(notePath, "not a note");
    } else {
        ResumeNote note;
        note.url = url;
        note.station = station;
        note.etag = kEtag;
        note.length = 10;
        QVERIFY(writeResumeNote(notePath, note));
    }
    const QDateTime now = QDateTime::currentDateTime();
    QFile file(notePath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The time is set 60 s inside each day count: the 30-day row's note is 29 days 23:59 old and
    // kept, and the 31-day row's is 30 days 23:59 old and removed. The cut-off falls between those
    // two ages.
    QVERIFY(file.setFileTime(now.addDays(-ageDays).addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    // A saved broadcast beside them must survive every row.
    PlaybackHarness::write(folder.filePath("esp-other.mp3"), "a saved broadcast stays");
    // The current time is passed in, so ages are measured against now.
    removeStaleParts(lists, folder.path(), now);
    // The part and its note go or stay together.
    QCOMPARE(QFile::exists(part), kept);
    QCOMPARE(QFile::exists(notePath), kept);
    QVERIFY(QFile::exists(folder.filePath("esp-other.mp3")));
}

// Builds a main that runs these tests without a GUI; the moc include serves the Q_OBJECT class
// defined in this .cpp.
QTEST_GUILESS_MAIN(TestResume)
#include "tst_resume.moc"
