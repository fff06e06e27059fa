// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/address_check.h"
#include "playback/play_entry.h"
#include "playback_harness.h"

#include <QTest>
#include <QTimer>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;

// playEntry and chooseEntry run against a loopback server, date lists and recording fakes,
// checking requests, opened paths, messages and entry texts.
class TestPlayEntry : public QObject {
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
    void doubleClick();
};

// Rows: the entry, the mode and the work flag, and what happens: "open U"
// (the address), "open F" (the saved file), "save F" (downloaded to its own
// name; "+play" when then played), "save temp", or "busy" (the message).
void TestPlayEntry::decision_data()
{
    // mode is written to state.mp3 and busy to state.busy; the text's last character gives the
    // marker.
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("busy");
    QTest::addColumn<QString>("action");
    QTest::newRow("station 0 always by address") << 0 << "elsendo*" << 2 << 0 << "open U";
    // As the rows show, a trailing "#" marks a reserved entry, "*" a saved one and "@" one being
    // downloaded.
    QTest::newRow("reserved, idle") << 9 << "ondo#" << 0 << 0 << "save F";
    QTest::newRow("reserved, mode 1") << 9 << "ondo#" << 1 << 0 << "save F";
    QTest::newRow("reserved, busy") << 9 << "ondo#" << 2 << 2 << "busy";
    QTest::newRow("saved, mode 0") << 9 << "ondo*" << 0 << 0 << "open F";
    QTest::newRow("saved, busy") << 9 << "ondo*" << 2 << 1 << "open F";
    QTest::newRow("downloading") << 9 << "ondo@" << 0 << 0 << "busy";
    QTest::newRow("plain, mode 0") << 9 << "ondo" << 0 << 0 << "open U";
    QTest::newRow("plain, mode 0, busy") << 9 << "ondo" << 0 << 2 << "open U";
    QTest::newRow("plain, mode 1") << 9 << "ondo" << 1 << 0 << "save temp";
    QTest::newRow("plain, mode 1, busy") << 9 << "ondo" << 1 << 2 << "busy";
    QTest::newRow("plain, mode 2") << 9 << "ondo" << 2 << 0 << "save F+play";
    QTest::newRow("plain, mode 2, busy") << 9 << "ondo" << 2 << 2 << "busy";
    // A text with no marker character, even an empty one, counts as plain.
    QTest::newRow("empty text is plain") << 9 << "" << 0 << 0 << "open U";
}

void TestPlayEntry::decision()
{
    QFETCH(int, station);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(int, busy);
    QFETCH(QString, action);
    PlaybackHarness h;
    const QString before = QDir::currentPath();
    // The temporary download is opened by the bare name "temp.mp3" yet must be found in the
    // download folder. Making that folder current joins the two, and the old directory is restored
    // right after.
    QDir::setCurrent(h.folder.path());
    // The station 0 address is never fetched, so it is not served; other stations get 60,000 bytes
    // from the server.
    const QString url = station == 0 ? QString("mms://cri.example/esperanto/elsendo.mp3") : h.serve("/e.mp3", 60000);
    const int i = h.add(station, text, url);
    h.env.context.state.mp3 = mode;
    h.env.context.state.busy = busy;
    playEntry(h.env.context, h.lists, h.window, station, i);
    QDir::setCurrent(before);

    // Saved names are a station prefix joined to the entry text. Station 9's "ondo" becomes
    // "esp-ondo.mp3", and station 0's marked text keeps its "*".
    const QString savedPath = h.saved(station == 9 ? "esp-ondo.mp3" : "cxri-elsendo*.mp3");
    if (action == "open U") {
        QCOMPARE(h.env.opener.opened, QStringList{url});
        QCOMPARE(h.window.urlText, url);
        QVERIFY(h.server.requests().isEmpty());
    } else if (action == "open F") {
        QCOMPARE(h.env.opener.opened, QStringList{savedPath});
        QVERIFY(h.server.requests().isEmpty());
    } else if (action == "busy") {
        QCOMPARE(h.env.dialogs.messages, QStringList{"ダウンロード中"});
        QVERIFY(h.env.opener.opened.isEmpty());
        QVERIFY(h.server.requests().isEmpty());
        QCOMPARE(h.lists[station].text(i), text);
    } else if (action.startsWith("save F")) {
        QVERIFY(QFile::exists(savedPath));
        // A download to its own name marks the entry saved, whatever marker it had before.
        QCOMPARE(h.lists[station].text(i), QString("ondo*"));
        QCOMPARE(h.env.opener.opened, action.endsWith("+play") ? QStringList{savedPath} : QStringList{});
    } else if (action == "save temp") {
        QVERIFY(QFile::exists(h.saved("temp.mp3")));
        // A temporary download leaves the entry plain, and only the bare temporary name is opened.
        QCOMPARE(h.lists[station].text(i), QString("ondo"));
        QCOMPARE(h.env.opener.opened, QStringList{"temp.mp3"});
    } else {
        QFAIL("unknown action");
    }
}

// In mode 2 the chosen plain entry downloads first. Then the reservations are taken by station
// number, 1 before 3, and in list order within a station. The plain "b" is passed over.
void TestPlayEntry::batchOrderAcrossStations()
{
    PlaybackHarness h;
    h.add(3, "a#", h.serve("/3a.mp3", 60000));
    h.add(3, "b", h.serve("/3b.mp3", 60000));
    h.add(3, "c#", h.serve("/3c.mp3", 60000));
    h.add(1, "2013-03-12(火)#", h.serve("/1a.mp3", 60000));
    h.add(1, "2013-03-10(日)#", h.serve("/1b.mp3", 60000));
    const int plain = h.add(5, "2013-02-10", h.serve("/5.mp3", 60000));
    h.env.context.state.mp3 = 2;
    playEntry(h.env.context, h.lists, h.window, 5, plain);
    QCOMPARE(h.audioRequests(), (QStringList{"/5.mp3", "/1a.mp3", "/1b.mp3", "/3a.mp3", "/3c.mp3"}));
    QCOMPARE(h.env.opener.opened, QStringList{h.saved("kubo-2013-02-10.mp3")});  // only the chosen one plays
    QCOMPARE(h.lists[1].texts(), (QStringList{"2013-03-12(火)*", "2013-03-10(日)*"}));
    QCOMPARE(h.lists[3].texts(), (QStringList{"a*", "b", "c*"}));
    // The last entry the batch took on station 3 is index 2, so that is what the window shows
    // selected there.
    QCOMPARE(h.window.selected.value(3), 2);  // the batch selects each entry it takes
}

// The first body comes in about five chunks, 100 ms apart. A reservation added at 120 ms is seen
// by the batch and downloaded after the first.
void TestPlayEntry::reservationDuringDownloadTakenByBatch()
{
    PlaybackHarness h;
    const int first = h.add(9, "unua", h.serve("/1.mp3", 60000, 'a', 100));
    const int later = h.add(9, "dua", h.serve("/2.mp3", 60000));
    h.env.context.state.mp3 = 2;
    // The timer fires only because playEntry keeps the event loop running while it downloads.
    QTimer::singleShot(120, [&] { h.lists[9].setText(later, "dua#"); });
    playEntry(h.env.context, h.lists, h.window, 9, first);
    QCOMPARE(h.audioRequests(), (QStringList{"/1.mp3", "/2.mp3"}));
    QCOMPARE(h.lists[9].texts(), (QStringList{"unua*", "dua*"}));
}

void TestPlayEntry::plainEntryDuringDownload_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("mode 0 opens at once") << 0 << true;
    QTest::newRow("mode 2 refuses") << 2 << false;
}

// A plain entry chosen while a reservation downloads: mode 0 opens its address at once, and mode 2
// shows the busy message. Neither fetches it, and its text stays unmarked.
void TestPlayEntry::plainEntryDuringDownload()
{
    QFETCH(int, mode);
    QFETCH(bool, opened);
    PlaybackHarness h;
    const int reserved = h.add(9, "unua#", h.serve("/1.mp3", 60000, 'a', 100));
    const QString otherUrl = h.serve("/2.mp3", 60000);
    const int other = h.add(9, "dua", otherUrl);
    h.env.context.state.mp3 = mode;
    // This nested playEntry runs from inside the outer call's download.
    QTimer::singleShot(120, [&] { playEntry(h.env.context, h.lists, h.window, 9, other); });
    playEntry(h.env.context, h.lists, h.window, 9, reserved);
    QCOMPARE(h.audioRequests(), QStringList{"/1.mp3"});
    QCOMPARE(h.env.opener.opened, opened ? QStringList{otherUrl} : QStringList{});
    QCOMPARE(h.env.dialogs.messages, opened ? QStringList{} : QStringList{"ダウンロード中"});
    QCOMPARE(h.lists[9].texts(), (QStringList{"unua*", "dua"}));
}

// Neither address is served, so both fail. Each failure is shown once and loses its "#", so the
// batch moves on to the next reservation instead of trying the same one again.
void TestPlayEntry::failedReservationNotRetried()
{
    PlaybackHarness h;
    const int chosen = h.add(2, "2013-03-01#", h.url("/gone1.mp3"));
    h.add(2, "2013-03-08#", h.url("/gone2.mp3"));
    playEntry(h.env.context, h.lists, h.window, 2, chosen);
    QCOMPARE(h.audioRequests(), (QStringList{"/gone1.mp3", "/gone2.mp3"}));
    QCOMPARE(h.lists[2].texts(), (QStringList{"2013-03-01", "2013-03-08"}));
    QCOMPARE(h.env.dialogs.messages, (QStringList{"ページが見つかりません（HTTP 404）", "ページが見つかりません（HTTP 404）"}));
}

// Opening accepts mms and rtsp as well as http and https, while downloading takes only the last
// two. A relative address is resolved against the page, from its root or from its folder. Without
// a page, or for local, script or empty addresses, both uses refuse.
void TestPlayEntry::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("download");
    QTest::newRow("http") << "http://a.example/x.mp3" << "" << "http://a.example/x.mp3" << "http://a.example/x.mp3";
    QTest::newRow("https") << "https://a.example/x.mp3" << "" << "https://a.example/x.mp3" << "https://a.example/x.mp3";
    QTest::newRow("mms opens only") << "mms://a.example/x.mp3" << "" << "mms://a.example/x.mp3" << "";
    QTest::newRow("rtsp opens only") << "rtsp://a.example/x.rm" << "" << "rtsp://a.example/x.rm" << "";
    QTest::newRow("relative") << "/podkasto/x.mp3" << "http://esp.example/eo/" << "http://esp.example/podkasto/x.mp3"
                              << "http://esp.example/podkasto/x.mp3";
    QTest::newRow("relative to folder") << "x.mp3" << "http://esp.example/eo/page.htm" << "http://esp.example/eo/x.mp3"
                                        << "http://esp.example/eo/x.mp3";
    QTest::newRow("relative without page") << "/x.mp3" << "" << "" << "";
    QTest::newRow("local file") << "file:///etc/passwd" << "http://esp.example/" << "" << "";
    QTest::newRow("script") << "javascript:alert(1).mp3" << "http://esp.example/" << "" << "";
    QTest::newRow("local path") << "C:\\Windows\\x.mp3" << "" << "" << "";
    QTest::newRow("empty") << "" << "http://esp.example/" << "" << "";
}

void TestPlayEntry::addresses()
{
    QFETCH(QString, address);
    QFETCH(QString, page);
    QFETCH(QString, open);
    QFETCH(QString, download);
    // A refused address gives an empty optional, which value_or turns into the empty string the
    // row expects.
    QCOMPARE(checkedAddress(address, page, AddressUse::Open).value_or(QString()), open);
    QCOMPARE(checkedAddress(address, page, AddressUse::Download).value_or(QString()), download);
}

// A refused address shows its message with the address on a second line. Nothing is opened and the
// window's address text stays empty. In mode 2 the refusal repeats without any request, and the
// text stays unchanged.
void TestPlayEntry::refusedAddressOpensNothing()
{
    PlaybackHarness h;
    const int i = h.add(9, "ondo", "file:///etc/passwd");
    playEntry(h.env.context, h.lists, h.window, 9, i);
    QCOMPARE(h.env.dialogs.messages, QStringList{"開けないアドレスです\r\nfile:///etc/passwd"});
    QVERIFY(h.env.opener.opened.isEmpty());
    QVERIFY(h.window.urlText.isEmpty());

    h.env.context.state.mp3 = 2;
    playEntry(h.env.context, h.lists, h.window, 9, i);
    QCOMPARE(h.env.dialogs.messages.size(), 2);
    QCOMPARE(h.lists[9].text(i), QString("ondo"));
    QVERIFY(h.server.requests().isEmpty());
}

// Entries whose address the check refuses ("bad") beside good ones: the
// refusal is shown once and counts as a failed download, so the entry is
// left as a failed download leaves it (trimmed, without its "#") and the
// batch runs on.
void TestPlayEntry::refusedAddressFailsLikeADownload_data()
{
    QTest::addColumn<int>("mode");
    // Each entry is its text and whether its address is served or replaced by a local file
    // address.
    QTest::addColumn<QStringList>("entries");  // "name|good" or "name|bad"
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("requests");
    // Mode 0 choosing the refused reservation still starts the batch, which downloads the two good
    // reservations.
    QTest::newRow("the chosen reservation refused")
        << 0 << QStringList{"unua#|good", "dua#|bad", "tria#|good"} << 1 << QStringList{"unua*", "dua", "tria*"}
        << QStringList{"/unua.mp3", "/tria.mp3"};
    // The chosen plain entry downloads first, then the good reservations in order, while the
    // refused one is skipped.
    QTest::newRow("a reservation refused in the batch")
        << 2 << QStringList{"unua#|good", "dua#|bad", "tria#|good", "kvar|good"} << 3
        << QStringList{"unua*", "dua", "tria*", "kvar*"} << QStringList{"/kvar.mp3", "/unua.mp3", "/tria.mp3"};
    QTest::newRow("a plain entry refused, mode 2")
        << 2 << QStringList{"unua#|good", "dua|bad", "tria#|good"} << 1 << QStringList{"unua*", "dua", "tria*"}
        << QStringList{"/unua.mp3", "/tria.mp3"};
    QTest::newRow("a plain entry refused, mode 1")
        << 1 << QStringList{"unua#|good", "dua|bad", "tria#|good"} << 1 << QStringList{"unua*", "dua", "tria*"}
        << QStringList{"/unua.mp3", "/tria.mp3"};
    // The text " dua #" is trimmed and loses its "#", leaving "dua " with its inner trailing
    // blank.
    QTest::newRow("a reservation with blanks refused")
        << 0 << QStringList{" dua #|bad", "tria#|good"} << 0 << QStringList{"dua ", "tria*"}
        << QStringList{"/tria.mp3"};
}

void TestPlayEntry::refusedAddressFailsLikeADownload()
{
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(int, chosen);
    QFETCH(QStringList, after);
    QFETCH(QStringList, requests);
    PlaybackHarness h;
    // The served path is the trimmed text without "#", so " dua #" would be served at "/dua.mp3".
    for (const QString& entry : entries) {
        const QString text = entry.section('|', 0, 0);
        const QString name = text.trimmed().remove('#');
        const bool good = entry.section('|', 1) == "good";
        h.add(9, text, good ? h.serve("/" + name + ".mp3", 60000) : QString("file:///etc/passwd"));
    }
    h.env.context.state.mp3 = mode;
    playEntry(h.env.context, h.lists, h.window, 9, chosen);
    QCOMPARE(h.lists[9].texts(), after);
    QCOMPARE(h.audioRequests(), requests);
    QCOMPARE(h.env.dialogs.messages, QStringList{"開けないアドレスです\r\nfile:///etc/passwd"});
    // The work flag is back at 0 once the batch ends, even after a refusal.
    QCOMPARE(h.env.context.state.busy, 0);

    // A later batch does not meet the refused entry again.
    h.env.dialogs.messages.clear();
    // The refused entry no longer has its "#", so this batch takes only the new reservation and
    // shows no message.
    const int more = h.add(9, "pliaj#", h.serve("/pliaj.mp3", 60000));
    playEntry(h.env.context, h.lists, h.window, 9, more);
    QVERIFY(h.env.dialogs.messages.isEmpty());
    QCOMPARE(h.lists[9].text(more), QString("pliaj*"));
}

// The root-relative address is resolved against the entry's page on the loopback server before
// downloading.
void TestPlayEntry::relativeAddressResolvedAgainstPage()
{
    PlaybackHarness h;
    h.serve("/podkasto/elsendo-0412.mp3", 60000);
    const int i = h.add(9, "elsendo-0412", "/podkasto/elsendo-0412.mp3", h.url("/index.html"));
    h.env.context.state.mp3 = 2;
    playEntry(h.env.context, h.lists, h.window, 9, i);
    QCOMPARE(h.audioRequests(), QStringList{"/podkasto/elsendo-0412.mp3"});
    QCOMPARE(h.lists[9].text(i), QString("elsendo-0412*"));
    QCOMPARE(h.lists[9].url(i), QString("/podkasto/elsendo-0412.mp3"));  // kept as found
}

// chooseEntry with a station acts on that station's selected entry and does nothing when none is
// selected. The fake opener records the addresses, so neither host is contacted.
void TestPlayEntry::doubleClick()
{
    PlaybackHarness h;
    h.add(0, "elsendo", "mms://cri.example/e.mp3");
    h.add(9, "ondo", "http://a.example/ondo.mp3");
    chooseEntry(h.env.context, h.lists, h.window, 0);  // nothing selected
    QVERIFY(h.env.opener.opened.isEmpty());
    h.window.selectEntry(0, 0);
    chooseEntry(h.env.context, h.lists, h.window, 0);
    h.window.selectEntry(9, 0);
    chooseEntry(h.env.context, h.lists, h.window, 9);
    QCOMPARE(h.env.opener.opened, (QStringList{"mms://cri.example/e.mp3", "http://a.example/ondo.mp3"}));
}

// No widgets are needed, since the window and dialogs are recording fakes.
QTEST_GUILESS_MAIN(TestPlayEntry)
#include "tst_play_entry.moc"
