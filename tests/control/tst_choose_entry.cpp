// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing an entry (Enter, a double click) through the controller: opened by
// address or saved file, or downloaded and then the batch of reserved
// entries, as the marker, the download mode and the work that runs decide.
#include "playback/address_check.h"
#include "support/playback_harness.h"

#include <QTest>
#include <QTimer>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;

namespace {

// A download of station 2 that runs until the test cancels it, so that work
// is under way.
void startSlowDownload(PlaybackHarness& h)
{
    test::Reply slow;
    slow.contentType = "audio/mpeg";
    slow.body = QByteArray(60000, 's');
    slow.stall = true;
    h.server.setReply("audio", "/slow.mp3", slow);
    // h.add returns the new entry's index, and the "#" makes it a reservation, so choosing it
    // starts a download and not an opening by address.
    const int i = h.add(2, "2013-03-01#", h.url("/slow.mp3"));
    h.broadcasts.choose(2, i);
    QVERIFY(h.controller.isDownloadRunning());
    // QTRY_VERIFY runs the event loop until the server has seen the request, so the caller goes on
    // only once a transfer is really under way.
    QTRY_VERIFY(h.audioRequests().contains("/slow.mp3"));
}

}  // namespace

// QTest runs each private slot as a test; a slot with a matching _data slot runs once per row, and
// the row's columns are read with QFETCH.
class TestChooseEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decision_data();
    void decision();
    void batchOrderAcrossStations();
    void reservationDuringDownloadTakenByBatch();
    void plainEntryDuringDownload_data();
    void plainEntryDuringDownload();
    void failedReservationNotRetried();
    void addresses_data();
    void addresses();
    void refusedAddressOpensNothing();
    void refusedAddressFailsLikeADownload_data();
    void refusedAddressFailsLikeADownload();
    void relativeAddressResolvedAgainstPage();
};

// Rows: the entry, the mode and the work flag, and what happens: "open U"
// (the address), "open F" (the saved file), "save F" (downloaded to its own
// name; "+play" when then played), "save temp", or "busy" (the message).
void TestChooseEntry::decision_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("text");
    // The number is cast to DownloadMode at the choice, so each row's mode must be a value that
    // DownloadMode accepts.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("action");
    // Station 0 goes by address whatever its marker and mode: here a saved entry in mode 2 still
    // only opens its mms address.
    QTest::newRow("station 0 always by address") << 0 << "elsendo*" << 2 << false << "open U";
    QTest::newRow("reserved, idle") << 9 << "ondo#" << 0 << false << "save F";
    QTest::newRow("reserved, mode 1") << 9 << "ondo#" << 1 << false << "save F";
    QTest::newRow("reserved, busy") << 9 << "ondo#" << 2 << true << "busy";
    QTest::newRow("saved, mode 0") << 9 << "ondo*" << 0 << false << "open F";
    QTest::newRow("saved, busy") << 9 << "ondo*" << 2 << true << "open F";
    // An entry already marked "@" counts as being downloaded, so it gets the busy message even
    // when no other work runs.
    QTest::newRow("downloading") << 9 << "ondo@" << 0 << false << "busy";
    QTest::newRow("plain, mode 0") << 9 << "ondo" << 0 << false << "open U";
    // In mode 0 a plain entry opens by address even while a download runs; in modes 1 and 2 the
    // same choice is refused, as the rows below show.
    QTest::newRow("plain, mode 0, busy") << 9 << "ondo" << 0 << true << "open U";
    QTest::newRow("plain, mode 1") << 9 << "ondo" << 1 << false << "save temp";
    QTest::newRow("plain, mode 1, busy") << 9 << "ondo" << 1 << true << "busy";
    QTest::newRow("plain, mode 2") << 9 << "ondo" << 2 << false << "save F+play";
    QTest::newRow("plain, mode 2, busy") << 9 << "ondo" << 2 << true << "busy";
    // Empty text carries no marker, so it takes the plain, mode 0 path.
    QTest::newRow("empty text is plain") << 9 << "" << 0 << false << "open U";
}

void TestChooseEntry::decision()
{
    QFETCH(int, station);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, busy);
    QFETCH(QString, action);
    PlaybackHarness h;
    const QString before = QDir::currentPath();
    // The folder is made current so that the relative "temp.mp3" opened in mode 1 is the file that
    // h.saved("temp.mp3") finds; the old directory comes back before the checks.
    QDir::setCurrent(h.folder.path());
    // Only station 0 gets an mms address that no server answers; every other row downloads a
    // served 60000-byte file.
    const QString url = station == 0 ? QString("mms://cri.example/esperanto/elsendo.mp3") : h.serve("/e.mp3", 60000);
    const int i = h.add(station, text, url);
    if (busy)
        startSlowDownload(h);
    // The mode is set after the slow download has started, so that download never depends on the
    // row's mode.
    h.env.context.prefs.setDownloadMode(DownloadMode(mode));
    h.env.clipboard.texts.clear();
    h.broadcasts.choose(station, i);
    if (busy) {
        // What the choice did at once; then the slow download is stopped.
        const QStringList opened = h.env.opener.opened;
        h.controller.cancel();
        h.settle();
        h.env.opener.opened = opened;
    }
    h.settle();
    QDir::setCurrent(before);
    QStringList requests = h.audioRequests();
    // The slow download's own request is removed, leaving only what the choice asked of the
    // server.
    requests.removeAll("/slow.mp3");

    // Only rows of station 9 reach the checks that use this path; station 0 rows only open their
    // address.
    const QString savedPath = h.saved(station == 9 ? "esp-ondo.mp3" : "cxri-elsendo*.mp3");
    if (action == "open U") {
        QCOMPARE(h.env.opener.opened, QStringList{url});
        QCOMPARE(h.window.urlTexts.last(), url);
        QVERIFY(requests.isEmpty());
    } else if (action == "open F") {
        QCOMPARE(h.env.opener.opened, QStringList{savedPath});
        QVERIFY(requests.isEmpty());
    } else if (action == "busy") {
        QCOMPARE(h.env.dialogs.messages, QStringList{"ダウンロード中"});
        QVERIFY(h.env.opener.opened.isEmpty());
        QVERIFY(requests.isEmpty());
        QCOMPARE(h.lists[station].text(i), text);
    } else if (action.startsWith("save F")) {
        QVERIFY(QFile::exists(savedPath));
        // A download to its own name marks the entry "*", whether it was reserved or plain before.
        QCOMPARE(h.lists[station].text(i), QString("ondo*"));
        QCOMPARE(h.env.opener.opened, action.endsWith("+play") ? QStringList{savedPath} : QStringList{});
    } else if (action == "save temp") {
        QVERIFY(QFile::exists(h.saved("temp.mp3")));
        // A download to the temporary file leaves the entry's text as it was.
        QCOMPARE(h.lists[station].text(i), QString("ondo"));
        QCOMPARE(h.env.opener.opened, QStringList{"temp.mp3"});
    } else {
        QFAIL("unknown action");
    }
}

// The chosen plain entry downloads first; then the batch takes reserved entries, station 1 before
// station 3 and top to bottom within each, and skips station 3's unreserved "b".
void TestChooseEntry::batchOrderAcrossStations()
{
    PlaybackHarness h;
    h.add(3, "a#", h.serve("/3a.mp3", 60000));
    h.add(3, "b", h.serve("/3b.mp3", 60000));
    h.add(3, "c#", h.serve("/3c.mp3", 60000));
    h.add(1, "2013-03-12(火)#", h.serve("/1a.mp3", 60000));
    h.add(1, "2013-03-10(日)#", h.serve("/1b.mp3", 60000));
    const int plain = h.add(5, "2013-02-10", h.serve("/5.mp3", 60000));
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(5, plain);
    QCOMPARE(h.audioRequests(), (QStringList{"/5.mp3", "/1a.mp3", "/1b.mp3", "/3a.mp3", "/3c.mp3"}));
    QCOMPARE(h.env.opener.opened, QStringList{h.saved("kubo-2013-02-10.mp3")});  // only the chosen one plays
    QCOMPARE(h.lists[1].texts(), (QStringList{"2013-03-12(火)*", "2013-03-10(日)*"}));
    QCOMPARE(h.lists[3].texts(), (QStringList{"a*", "b", "c*"}));
    // The value 2 is the index of "c#", the last station-3 entry the batch took.
    QCOMPARE(h.window.selected.value(3), 2);  // the batch selects each entry it takes
}

void TestChooseEntry::reservationDuringDownloadTakenByBatch()
{
    PlaybackHarness h;
    const int first = h.add(9, "unua", h.serve("/1.mp3", 60000, 'a', 100));
    const int later = h.add(9, "dua", h.serve("/2.mp3", 60000));
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    // The reservation is made from the event loop while the first download runs; the batch that
    // follows takes it, so /2.mp3 is fetched after /1.mp3.
    QTimer::singleShot(120, [&] { h.broadcasts.reserve(9, later); });
    h.choose(9, first);
    QCOMPARE(h.audioRequests(), (QStringList{"/1.mp3", "/2.mp3"}));
    QCOMPARE(h.lists[9].texts(), (QStringList{"unua*", "dua*"}));
}

void TestChooseEntry::plainEntryDuringDownload_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("mode 0 opens at once") << 0 << true;
    QTest::newRow("mode 2 refuses") << 2 << false;
}

void TestChooseEntry::plainEntryDuringDownload()
{
    QFETCH(int, mode);
    QFETCH(bool, opened);
    PlaybackHarness h;
    const int reserved = h.add(9, "unua#", h.serve("/1.mp3", 60000, 'a', 100));
    const QString otherUrl = h.serve("/2.mp3", 60000);
    const int other = h.add(9, "dua", otherUrl);
    h.env.context.prefs.setDownloadMode(DownloadMode(mode));
    QTimer::singleShot(120, [&] { h.broadcasts.choose(9, other); });
    h.choose(9, reserved);
    // Only the reservation is fetched: the plain entry chosen meanwhile is opened by address in
    // mode 0 and refused in mode 2, is never downloaded, and keeps its plain text.
    QCOMPARE(h.audioRequests(), QStringList{"/1.mp3"});
    QCOMPARE(h.env.opener.opened, opened ? QStringList{otherUrl} : QStringList{});
    QCOMPARE(h.env.dialogs.messages, opened ? QStringList{} : QStringList{"ダウンロード中"});
    QCOMPARE(h.lists[9].texts(), (QStringList{"unua*", "dua"}));
}

// Both reservations answer 404: the chosen one's failure does not stop the batch, and each failure
// shows its own box and loses its "#", so neither is asked for a second time.
void TestChooseEntry::failedReservationNotRetried()
{
    PlaybackHarness h;
    const int chosen = h.add(2, "2013-03-01#", h.url("/gone1.mp3"));
    h.add(2, "2013-03-08#", h.url("/gone2.mp3"));
    h.choose(2, chosen);
    QCOMPARE(h.audioRequests(), (QStringList{"/gone1.mp3", "/gone2.mp3"}));
    QCOMPARE(h.lists[2].texts(), (QStringList{"2013-03-01", "2013-03-08"}));
    QCOMPARE(h.env.dialogs.messages, (QStringList{"ページが見つかりません（HTTP 404）", "ページが見つかりません（HTTP 404）"}));
}

void TestChooseEntry::addresses_data()
{
    // An empty string in the open or download column means checkedAddress returns no value,
    // because value_or turns that case into an empty string.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("download");
    QTest::newRow("http") << "http://a.example/x.mp3" << "" << "http://a.example/x.mp3" << "http://a.example/x.mp3";
    QTest::newRow("https") << "https://a.example/x.mp3" << "" << "https://a.example/x.mp3" << "https://a.example/x.mp3";
    // mms and rtsp addresses may be opened but are never downloaded.
    QTest::newRow("mms opens only") << "mms://a.example/x.mp3" << "" << "mms://a.example/x.mp3" << "";
    QTest::newRow("rtsp opens only") << "rtsp://a.example/x.rm" << "" << "rtsp://a.example/x.rm" << "";
    // A leading "/" replaces the whole path of the page, while a bare name joins the page's
    // folder, so "page.htm" is dropped.
    QTest::newRow("relative") << "/podkasto/x.mp3" << "http://esp.example/eo/" << "http://esp.example/podkasto/x.mp3"
                              << "http://esp.example/podkasto/x.mp3";
    QTest::newRow("relative to folder") << "x.mp3" << "http://esp.example/eo/page.htm" << "http://esp.example/eo/x.mp3"
                                        << "http://esp.example/eo/x.mp3";
    // A relative address with no page to resolve it against is refused for both uses.
    QTest::newRow("relative without page") << "/x.mp3" << "" << "" << "";
    QTest::newRow("local file") << "file:///etc/passwd" << "http://esp.example/" << "" << "";
    QTest::newRow("script") << "javascript:alert(1).mp3" << "http://esp.example/" << "" << "";
    QTest::newRow("local path") << "C:\\Windows\\x.mp3" << "" << "" << "";
    QTest::newRow("empty") << "" << "http://esp.example/" << "" << "";
}

void TestChooseEntry::addresses()
{
    QFETCH(QString, address);
    QFETCH(QString, page);
    QFETCH(QString, open);
    QFETCH(QString, download);
    QCOMPARE(checkedAddress(address, page, AddressUse::Open).value_or(QString()), open);
    QCOMPARE(checkedAddress(address, page, AddressUse::Download).value_or(QString()), download);
}

void TestChooseEntry::refusedAddressOpensNothing()
{
    PlaybackHarness h;
    // The refused address is shown once, joined to the message by "\r\n", and nothing is opened;
    // with a download mode set, no request reaches the server and the entry keeps its text.
    const int i = h.add(9, "ondo", "file:///etc/passwd");
    h.choose(9, i);
    QCOMPARE(h.env.dialogs.messages, QStringList{"開けないアドレスです\r\nfile:///etc/passwd"});
    QVERIFY(h.env.opener.opened.isEmpty());
    QVERIFY(h.window.urlText.isEmpty());

    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(9, i);
    QCOMPARE(h.env.dialogs.messages.size(), 2);
    QCOMPARE(h.lists[9].text(i), QString("ondo"));
    QVERIFY(h.server.requests().isEmpty());
}

// Entries whose address the check refuses ("bad") beside good ones: the
// refusal is shown once and counts as a failed download, so the entry is
// left as a failed download leaves it (its text without blanks around it,
// no "#") and the batch runs on.
void TestChooseEntry::refusedAddressFailsLikeADownload_data()
{
    QTest::addColumn<int>("mode");
    // chosen is an index into entries; after holds the texts expected afterwards, and requests
    // holds the server paths in the order they were asked.
    QTest::addColumn<QStringList>("entries");  // "name|good" or "name|bad"
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("the chosen reservation refused")
        << 0 << QStringList{"unua#|good", "dua#|bad", "tria#|good"} << 1 << QStringList{"unua*", "dua", "tria*"}
        << QStringList{"/unua.mp3", "/tria.mp3"};
    // In mode 2 the chosen plain "kvar" downloads first; the batch then takes the reservations top
    // to bottom and passes over the refused "dua#" after one box.
    QTest::newRow("a reservation refused in the batch")
        << 2 << QStringList{"unua#|good", "dua#|bad", "tria#|good", "kvar|good"} << 3
        << QStringList{"unua*", "dua", "tria*", "kvar*"} << QStringList{"/kvar.mp3", "/unua.mp3", "/tria.mp3"};
    QTest::newRow("a plain entry refused, mode 2")
        << 2 << QStringList{"unua#|good", "dua|bad", "tria#|good"} << 1 << QStringList{"unua*", "dua", "tria*"}
        << QStringList{"/unua.mp3", "/tria.mp3"};
    QTest::newRow("a plain entry refused, mode 1")
        << 1 << QStringList{"unua#|good", "dua|bad", "tria#|good"} << 1 << QStringList{"unua*", "dua", "tria*"}
        << QStringList{"/unua.mp3", "/tria.mp3"};
    // The refused " dua #" becomes "dua": the failure trims the blanks and drops the "#".
    QTest::newRow("a reservation with blanks refused")
        << 0 << QStringList{" dua #|bad", "tria#|good"} << 0 << QStringList{"dua", "tria*"}
        << QStringList{"/tria.mp3"};
}

void TestChooseEntry::refusedAddressFailsLikeADownload()
{
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(int, chosen);
    QFETCH(QStringList, after);
    QFETCH(QStringList, requests);
    PlaybackHarness h;
    for (const QString& entry : entries) {
        const QString text = entry.section('|', 0, 0);
        // The served path uses the name without blanks or "#"; bad entries point at a file address
        // that the check refuses.
        const QString name = text.trimmed().remove('#');
        const bool good = entry.section('|', 1) == "good";
        h.add(9, text, good ? h.serve("/" + name + ".mp3", 60000) : QString("file:///etc/passwd"));
    }
    h.env.context.prefs.setDownloadMode(DownloadMode(mode));
    h.choose(9, chosen);
    QCOMPARE(h.lists[9].texts(), after);
    QCOMPARE(h.audioRequests(), requests);
    QCOMPARE(h.env.dialogs.messages, QStringList{"開けないアドレスです\r\nfile:///etc/passwd"});
    // Idle after the refusal shows that a refused entry leaves no work hanging.
    QCOMPARE(h.controller.workState(), WorkState::Idle);

    // A later batch does not meet the refused entry again.
    h.env.dialogs.messages.clear();
    const int more = h.add(9, "pliaj#", h.serve("/pliaj.mp3", 60000));
    // The refused entry lost its "#", so this batch does not meet it again and shows no box.
    h.choose(9, more);
    QVERIFY(h.env.dialogs.messages.isEmpty());
    QCOMPARE(h.lists[9].text(more), QString("pliaj*"));
}

void TestChooseEntry::relativeAddressResolvedAgainstPage()
{
    PlaybackHarness h;
    h.serve("/podkasto/elsendo-0412.mp3", 60000);
    // The fourth argument is the page the relative address is resolved against; the request goes
    // to the served path, while the stored address stays relative.
    const int i = h.add(9, "elsendo-0412", "/podkasto/elsendo-0412.mp3", h.url("/index.html"));
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(9, i);
    QCOMPARE(h.audioRequests(), QStringList{"/podkasto/elsendo-0412.mp3"});
    QCOMPARE(h.lists[9].text(i), QString("elsendo-0412*"));
    QCOMPARE(h.lists[9].url(i), QString("/podkasto/elsendo-0412.mp3"));  // kept as found
}

QTEST_GUILESS_MAIN(TestChooseEntry)
#include "tst_choose_entry.moc"
