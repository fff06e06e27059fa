// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads of entries, as the controller runs them over a loopback server:
// the markers, the window's status, the files and what the user is told.
#include "core/translations.h"
#include "lists/saved_files.h"
#include "playback/download_job.h"
#include "support/playback_harness.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;

// Each slot builds its own PlaybackHarness, so no test shares served files, list entries or
// preferences with another. Each _data slot fills the QTest table read by the slot of the same
// stem, which runs once per row.
class TestDownload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizeCheck_data();
    void sizeCheck();
    void reservedSavedUnplayed();
    void tempFileReplacesLongerOldFile();
    void entryDuringTransfer();
    void failedTransferLeavesEarlierFile_data();
    void failedTransferLeavesEarlierFile();
    void unwritableFolder_data();
    void unwritableFolder();
    void exitDuringTransfer();
    void progressShown();
    void statusFollowsTheLanguage_data();
    void statusFollowsTheLanguage();
    void partFileNeverFollowsALink_data();
    void partFileNeverFollowsALink();
    void longNameSaved_data();
    void longNameSaved();
    void nameOverTheByteLimitCut();
    void onlyTheTemporaryFileLeavesNoMark_data();
    void onlyTheTemporaryFileLeavesNoMark();
};

// The rows sit on both sides of one size: 50,176 bytes is expected to be rejected and one byte
// more to be saved. An empty body falls on the rejected side too.
void TestDownload::sizeCheck_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("saved");
    QTest::newRow("50,176 bytes rejected") << qint64(50176) << false;
    QTest::newRow("50,177 bytes saved") << qint64(50177) << true;
    QTest::newRow("empty body rejected") << qint64(0) << false;
}

// Each row runs a whole download on list 2 in IndividualNames mode. A saved body is opened, marked
// "*" and put in the URL box. A rejected one leaves no file, keeps the entry's text, raises
// exactly one dialog and leaves the address in the URL box. Both outcomes show the same three
// status texts, and the empty one last clears the label.
void TestDownload::sizeCheck()
{
    QFETCH(qint64, size);
    QFETCH(bool, saved);
    PlaybackHarness h;
    const QString url = h.serve("/a.mp3", size);
    const int i = h.add(2, "2013-03-01", url);
    // The expected name is list 2's prefix "3zzz-" and the entry's text. List 9 uses "esp-", and
    // lists 1 and 3 use prefixes of their own in the tests below.
    const QString path = h.saved("3zzz-2013-03-01.mp3");
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(2, i);

    // choose() returns only once the download is over, so whatever the row, the controller is back
    // to Idle and no ".part" file is left behind.
    QCOMPARE(h.controller.workState(), WorkState::Idle);
    QVERIFY(!QFile::exists(path + ".part"));
    // The second label keeps its leading blank, exactly as the window receives it.
    QCOMPARE(h.window.statusTexts, (QStringList{"ダウンロード中．．．", " 保存中．．．", ""}));
    if (saved) {
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(h.lists[2].text(i), QString("2013-03-01*"));
        QCOMPARE(h.env.opener.opened, QStringList{path});
        QCOMPARE(h.window.urlText, path);
        QCOMPARE(h.env.clipboard.texts, (QStringList{"ダウンロード開始", "保存終了。再生を行います。"}));
        QVERIFY(h.env.dialogs.messages.isEmpty());
    } else {
        QVERIFY(!QFile::exists(path));
        QCOMPARE(h.lists[2].text(i), QString("2013-03-01"));
        QCOMPARE(h.env.dialogs.messages, QStringList{"ダウンロード失敗"});
        QVERIFY(h.env.opener.opened.isEmpty());
        QCOMPARE(h.window.urlText, url);
    }
    QVERIFY(!h.window.freeSpaceText.isEmpty());  // refreshed after writing
}

// An entry reserved with "#" is downloaded but not played. Its "#" becomes "*" and the file is
// written, but nothing is opened. The last announcement is the save message without the playback
// part, and the URL box keeps the address.
void TestDownload::reservedSavedUnplayed()
{
    PlaybackHarness h;
    const QString url = h.serve("/r.mp3", 60000);
    // Only the trailing marker changes. The weekday in parentheses stays in the text and is not
    // part of the saved name.
    const int i = h.add(1, "2013-03-12(火)#", url);
    const QString path = h.saved("pola-2013-03-12.mp3");
    h.choose(1, i);
    QCOMPARE(h.lists[1].text(i), QString("2013-03-12(火)*"));
    QVERIFY(QFile::exists(path));
    QVERIFY(h.env.opener.opened.isEmpty());
    QCOMPARE(h.env.clipboard.last(), QString("保存終了"));
    QCOMPARE(h.window.urlText, url);
}

// In TempFile mode the body goes to "temp.mp3" in the current folder, so the test switches to the
// harness folder and back. The old 200,000-byte file must be wholly replaced by the 60,000-byte
// body. A write in place would leave 140,000 old 'o' bytes after the new ones.
void TestDownload::tempFileReplacesLongerOldFile()
{
    PlaybackHarness h;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(h.folder.path()));
    PlaybackHarness::write("temp.mp3", QByteArray(200000, 'o'));
    const QString url = h.serve("/t.mp3", 60000, 'n');
    const int i = h.add(9, "ondo", url);
    h.env.context.prefs.setDownloadMode(DownloadMode::TempFile);
    h.choose(9, i);
    // This is read before the current folder is restored, because "temp.mp3" is a relative path.
    const QByteArray now = PlaybackHarness::contents("temp.mp3");
    QDir::setCurrent(before);
    QCOMPARE(now, QByteArray(60000, 'n'));
    // A temp-file download gives no "*", so the entry's text stays as it was.
    QCOMPARE(h.lists[9].text(i), QString("ondo"));
    QCOMPARE(h.env.opener.opened, QStringList{"temp.mp3"});
}

// The lambda captures the locals by reference and fires 150 ms into a transfer served with a delay
// argument. That is safe because choose() returns only after the download, while the locals are
// still alive.
void TestDownload::entryDuringTransfer()
{
    PlaybackHarness h;
    const QString url = h.serve("/slow.mp3", 60000, 's', 100);
    // The blanks and the "#" marker go together: during the transfer "@" stands in the marker's
    // place, and at the end "*" does.
    const int i = h.add(9, "  la ondo #", url);
    QString during;
    QString urlBoxDuring;
    WorkState stateDuring = WorkState::Idle;
    QTimer::singleShot(150, [&] {
        during = h.lists[9].text(i);
        urlBoxDuring = h.window.urlText;
        stateDuring = h.controller.workState();
    });
    h.choose(9, i);
    // The blanks around the text go when the download starts; the saved
    // file is named after the text without them.
    QCOMPARE(during, QString("la ondo@"));
    QCOMPARE(urlBoxDuring, url);
    QCOMPARE(stateDuring, WorkState::Downloading);
    QCOMPARE(h.lists[9].text(i), QString("la ondo*"));
    // The saved name is "esp-" plus the trimmed text without its marker.
    QVERIFY(QFile::exists(h.saved("esp-la ondo.mp3")));
}

// Four ways a transfer fails: a 404, a reset or a clean close after part of a declared length, and
// a chunked body whose closing chunk never comes.
void TestDownload::failedTransferLeavesEarlierFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("not found") << "404" << "ページが見つかりません（HTTP 404）";
    // A reset may throw away what was in flight: only the start of the text is known.
    QTest::newRow("declared length, reset") << "reset" << "受信が途中で切れました（";
    // The counts come from the reply built below: 300,000 bytes are sent of 600,000 declared
    // before the connection closes.
    QTest::newRow("declared length, clean close") << "close" << "受信が途中で切れました（300000 / 600000 バイト）";
    // A chunked reply declares no length, so only the start of the message is compared.
    QTest::newRow("chunked without its last chunk") << "chunked" << "受信が途中で切れました";
}

// A transfer that fails, however it ends, keeps the file saved earlier, leaves
// no part file and gives its entry no "*"; each of these used to be saved now
// and then as a short file.
void TestDownload::failedTransferLeavesEarlierFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Five fresh harnesses per row, because a failure that shows only now and then needs more than
    // one run to be caught.
    for (int round = 0; round < 5; ++round) {
        PlaybackHarness h;
        QString url = h.url("/missing.mp3");
        // Only the "404" row asks for "/missing.mp3", which has no reply; the other rows set a
        // reply by hand on "/cut.mp3".
        if (kind != "404") {
            test::Reply reply;
            reply.contentType = "audio/mpeg";
            reply.body = QByteArray(600000, 'd');
            if (kind == "chunked") {
                // The chunked row sends 300,000 bytes in chunks with its last chunk left out, so
                // the body never ends properly.
                reply.body = QByteArray(300000, 'd');
                reply.chunked = true;
                reply.omitLastChunk = true;
            } else {
                reply.dropAfterBytes = 300000;
                reply.reset = kind == "reset";
            }
            h.server.setReply("audio", "/cut.mp3", reply);
            url = h.url("/cut.mp3");
        }
        const QString path = h.saved("esp-ondo.mp3");
        // The earlier file differs from the served 'd' body in both size and byte, so any partial
        // overwrite shows in the comparison below.
        PlaybackHarness::write(path, QByteArray(70000, 'k'));  // saved earlier
        const int i = h.add(9, "ondo#", url);
        h.choose(9, i);
        QCOMPARE(h.lists[9].text(i), QString("ondo"));
        QCOMPARE(PlaybackHarness::contents(path), QByteArray(70000, 'k'));
        QVERIFY(!QFile::exists(path + ".part"));
        QCOMPARE(h.window.statusText, QString("ダウンロードエラー．．．"));
        QCOMPARE(h.env.dialogs.messages.size(), 1);
        QVERIFY2(h.env.dialogs.messages.first().startsWith(message), qPrintable(h.env.dialogs.messages.first()));
        // Only the start announcement reaches the clipboard; the failure goes to the single dialog
        // checked above.
        QCOMPARE(h.env.clipboard.texts, QStringList{"ダウンロード開始"});
        QCOMPARE(h.controller.workState(), WorkState::Idle);
        QVERIFY(h.env.opener.opened.isEmpty());
    }
}

void TestDownload::unwritableFolder_data()
{
    // The enum is kept as an int in the table and cast back to AnnouncementMode in the test.
    QTest::addColumn<int>("mode");
    QTest::newRow("the clipboard") << int(AnnouncementMode::Clipboard);
    QTest::newRow("message boxes") << int(AnnouncementMode::MessageBox);
}

// A disk fault is heard and shown with its reason and the folder; the
// label says "保存エラー．．．". In the message-box mode the announcement is
// the box: one box, not two.
void TestDownload::unwritableFolder()
{
    QFETCH(int, mode);
    PlaybackHarness h;
    h.env.context.prefs.setAnnouncementMode(AnnouncementMode(mode));
    const QString url = h.serve("/u.mp3", 60000);
    const int i = h.add(8, "2013-02-24#", url);
    // This nested folder is never created, so the download folder does not exist when the download
    // is written.
    const QString folder = h.saved("no/such/folder");
    h.env.context.prefs.setDownloadFolder(folder);
    h.choose(8, i);
    const QString told = "保存先フォルダがありません：" + folder;
    QCOMPARE(h.window.statusText, QString("保存エラー．．．"));
    // In clipboard mode, messages holds only the fault, since the start went to the clipboard. In
    // message-box mode the start is a dialog too, so there are exactly two.
    if (AnnouncementMode(mode) == AnnouncementMode::Clipboard) {
        QCOMPARE(h.env.clipboard.last(), told);  // heard...
        QCOMPARE(h.env.dialogs.messages, QStringList{told});  // ...and shown
    } else {
        QCOMPARE(h.env.dialogs.messages, (QStringList{"ダウンロード開始", told}));
    }
    QCOMPARE(h.lists[8].text(i), QString("2013-02-24"));
    QCOMPARE(h.controller.workState(), WorkState::Idle);
}

// The exit request arrives 120 ms into a delayed transfer. The two dialogs show the exit is put
// off until receiving ends, and then the program ends once. The cut-off download leaves neither
// the file nor a part file.
void TestDownload::exitDuringTransfer()
{
    PlaybackHarness h;
    const QString url = h.serve("/x.mp3", 60000, 'x', 100);
    const int i = h.add(3, "2013-02-24", url);
    QTimer::singleShot(120, [&] { h.controller.requestExit(); });
    const QString path = h.saved("boanova-2013-02-24.mp3");
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(3, i);
    QCOMPARE(h.env.dialogs.messages, (QStringList{"ネットからのデータ受信後に終了します。", "終了します"}));
    QCOMPARE(h.env.program.ends, 1);
    QVERIFY(h.env.context.state.ended);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + ".part"));
    QVERIFY(h.env.opener.opened.isEmpty());
}

// Every 20 ms the poll records progressTotal. At least one sample must equal the full 300,000
// bytes. The timer is local, so it stops when the test returns.
void TestDownload::progressShown()
{
    PlaybackHarness h;
    QList<qint64> seen;
    const QString url = h.serve("/p.mp3", 300000, 'p', 50);
    const int i = h.add(2, "2013-03-01", url);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { seen.append(h.window.progressTotal); });
    poll.start(20);
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(2, i);
    QVERIFY(seen.contains(300000));
    QCOMPARE(h.window.progressTotal, 0);  // hidden again at the end
}

void TestDownload::statusFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("how");
    // The test indexes this list with int(Language), so the order here must follow the enum's
    // numeric order.
    QTest::addColumn<QStringList>("shown");  // in Japanese, Esperanto, English
    QTest::newRow("receiving") << "receiving"
                               << QStringList{"ダウンロード中．．．", "Elŝutado...", "Downloading..."};
    QTest::newRow("a transfer that fails") << "404"
                                           << QStringList{"ダウンロードエラー．．．", "Eraro de elŝutado...",
                                                          "Download error..."};
    QTest::newRow("a folder that is not there")
        << "no folder" << QStringList{"保存エラー．．．", "Eraro de konservado...", "Error while saving..."};
}

// The status a download left in the window is shown in the language chosen
// afterwards, not in the one on when it was set.
void TestDownload::statusFollowsTheLanguage()
{
    QFETCH(QString, how);
    QFETCH(QStringList, shown);
    PlaybackHarness h;
    QString url = h.url("/missing.mp3");
    if (how == "receiving")
        url = h.serve("/slow.mp3", 300000, 's', 200);
    if (how == "no folder") {
        url = h.serve("/u.mp3", 60000);
        h.env.context.prefs.setDownloadFolder(h.saved("no/such/folder"));
    }
    const int i = h.add(8, "2013-02-24", url);
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    // For "receiving" the test chooses through the broadcasts and keeps running while the transfer
    // is still under way. QTRY_COMPARE then waits until the label shows it.
    if (how == "receiving") {
        h.broadcasts.choose(8, i);
        QTRY_COMPARE(h.window.statusText, shown[0]);
    } else {
        h.choose(8, i);
        QCOMPARE(h.window.statusText, shown[0]);
    }
    Translations translations;
    // The label in the window is read after each language is applied, so it must be retranslated
    // live rather than keep the text it was set with.
    for (Language language : {Language::Esperanto, Language::English, Language::Japanese}) {
        translations.apply(language);
        QCOMPARE(h.window.status.text(), shown[int(language)]);
    }
    // Only the "receiving" row still has a transfer running; cancelling and settling end it before
    // the harness is destroyed.
    h.controller.cancel();
    h.settle();
}

// A link planted under the part file's name is replaced, never followed:
// the file it points to, outside the download folder, stays as it was.
void TestDownload::partFileNeverFollowsALink_data()
{
    QTest::addColumn<bool>("toTemp");
    QTest::newRow("own name") << false;
    QTest::newRow("temp.mp3") << true;
}

// In each row a link to a file outside the download folder sits at the part file's name before the
// download starts.
void TestDownload::partFileNeverFollowsALink()
{
    QFETCH(bool, toTemp);
    PlaybackHarness h;
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.txt");
    PlaybackHarness::write(victim, "precious");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(h.folder.path()));
    const QString path = toTemp ? QString("temp.mp3") : h.saved("esp-ondo.mp3");
    // QFile::link makes a symbolic link here. If it cannot be made, the test stops.
    QVERIFY(QFile::link(victim, path + ".part"));
    const QString url = h.serve("/l.mp3", 60000, 'n');
    const int i = h.add(9, "ondo", url);
    h.env.context.prefs.setDownloadMode(toTemp ? DownloadMode::TempFile : DownloadMode::IndividualNames);
    h.choose(9, i);
    const QByteArray saved = PlaybackHarness::contents(path);
    // isSymLink is checked as well because QFileInfo::exists follows links and returns false for a
    // dangling one, which would hide a link left behind.
    const bool partLeft = QFileInfo(path + ".part").exists() || QFileInfo(path + ".part").isSymLink();
    QDir::setCurrent(before);
    QCOMPARE(PlaybackHarness::contents(victim), QByteArray("precious"));
    QCOMPARE(saved, QByteArray(60000, 'n'));
    QVERIFY(!partLeft);
    QVERIFY(h.env.dialogs.messages.isEmpty());
}

// Names that fill the 255 bytes of a file name leave no room for ".part":
// the part file then gets a short name of its own.
void TestDownload::longNameSaved_data()
{
    QTest::addColumn<QString>("name");
    // The counts are UTF-8 bytes: "esp-" is 4, the body n, ".mp3" 4, so 4 + 242 + 4 = 250.
    QTest::newRow("250 bytes") << "esp-" + QString(242, QChar('a')) + ".mp3";
    QTest::newRow("251 bytes") << "esp-" + QString(243, QChar('e')) + ".mp3";
    QTest::newRow("255 bytes") << "esp-" + QString(247, QChar('b')) + ".mp3";
    // U+3042 takes 3 bytes in UTF-8: 4 + 80×3 + 2 + 4 = 250.
    QTest::newRow("250 bytes in kana") << "esp-" + QString(80, QChar(0x3042)) + QString(2, QChar('c')) + ".mp3";
    // 248 bytes leaves 7 bytes under the 255-byte limit.
    QTest::newRow("248 bytes: room for the ending") << "esp-" + QString(240, QChar('d')) + ".mp3";
}

void TestDownload::longNameSaved()
{
    QFETCH(QString, name);
    // This guards the row itself. QFile::encodeName gives the bytes the file system sees, and a
    // name over 255 bytes could not be saved at all.
    QVERIFY(QFile::encodeName(name).size() <= 255);
    PlaybackHarness h;
    const QString url = h.serve("/long.mp3", 60000, 'g');
    // The entry's text is the name without "esp-" and ".mp3", so saving it on list 9 must yield
    // exactly that name.
    const QString key = name.mid(4).chopped(4);
    const int i = h.add(9, key, url);
    const QString path = h.saved(name);
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(9, i);
    QVERIFY2(h.env.dialogs.messages.isEmpty(), qPrintable(h.env.dialogs.messages.join('|')));
    QCOMPARE(h.window.statusText, QString());
    QCOMPARE(PlaybackHarness::contents(path), QByteArray(60000, 'g'));
    QCOMPARE(h.lists[9].text(i), key + "*");
    // The saved file is the only file in the folder, so the part file with its short name is gone
    // too.
    QCOMPARE(QDir(h.folder.path()).entryList(QDir::Files), QStringList{name});
}

// Only the temporary file itself leaves its entry unmarked; a saved file
// whose path merely holds "temp.mp3" gets its "*".
// A broadcast whose name would take 302 bytes is saved under its name cut to
// fit, with room for its part file's ending, and marked "*".
void TestDownload::nameOverTheByteLimitCut()
{
    // The title has 14 characters of 3 UTF-8 bytes each, 42 bytes, times 7 = 294. With "esp-" and
    // ".mp3" that makes 302.
    const QString title = QString("世界のエスペラント放送を聞く").repeated(7);  // 294 bytes
    PlaybackHarness h;
    const QString url = h.serve("/podkasto/long.mp3", 60000, 'j');
    const int i = h.add(9, title, url);
    h.env.context.prefs.setDownloadMode(DownloadMode::IndividualNames);
    h.choose(9, i);
    QVERIFY2(h.env.dialogs.messages.isEmpty(), qPrintable(h.env.dialogs.messages.join('|')));
    // QDir::Hidden also lists a dot-named leftover, so any stray part file would break the
    // comparison.
    const QStringList files = QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, QStringList{savedFileName(9, title)});
    const QString name = files.first();
    // title.left(70) is 210 bytes; with the prefix, at least 214 bytes of the name must survive
    // the cut, and it must be cut at a character boundary.
    QVERIFY(name.startsWith("esp-" + title.left(70)));
    QVERIFY(name.endsWith(".mp3"));
    // The cut leaves at least seven bytes, the length of ".resume", under the 255-byte limit.
    QVERIFY(name.toUtf8().size() + QByteArray(".resume").size() <= 255);
    QCOMPARE(PlaybackHarness::contents(h.saved(name)), QByteArray(60000, 'j'));
    // The entry keeps its full, uncut title; only the file name is shortened.
    QCOMPARE(h.lists[9].text(i), title + "*");
    QCOMPARE(h.env.opener.opened, QStringList{h.saved(name)});
}

void TestDownload::onlyTheTemporaryFileLeavesNoMark_data()
{
    QTest::addColumn<QString>("folder");  // under the download folder; "." is the current folder
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("destination");  // in that folder
    QTest::addColumn<QString>("after");
    // Only the first row writes the real temporary file. The others carry "temp" in a folder or a
    // name part and must still get their "*".
    QTest::newRow("the temporary file") << "." << "ondo" << "temp.mp3" << "ondo";
    QTest::newRow("a folder named temp.mp3-archive") << "temp.mp3-archive" << "ondo" << "esp-ondo.mp3"
                                                     << "ondo*";
    QTest::newRow("a name part ending in temp") << "." << "ondo-temp" << "esp-ondo-temp.mp3" << "ondo-temp*";
    // This row's destination ends in "#". The test strips it before reading the size, so the file
    // is expected without the "#".
    QTest::newRow("reserved, a name part ending in temp") << "." << "ondo-temp#" << "esp-ondo-temp.mp3#"
                                                          << "ondo-temp*";
}

void TestDownload::onlyTheTemporaryFileLeavesNoMark()
{
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, destination);
    QFETCH(QString, after);
    PlaybackHarness h;
    QVERIFY(QDir(h.folder.path()).mkpath(folder));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(h.folder.path()));
    // TempFile mode is chosen only for the row whose destination is exactly "temp.mp3".
    const bool toTemp = destination == "temp.mp3";
    h.env.context.prefs.setDownloadMode(toTemp ? DownloadMode::TempFile : DownloadMode::IndividualNames);
    h.env.context.prefs.setDownloadFolder(h.saved(folder));
    // The temp file is relative to the current folder, which is the harness folder, while the
    // other rows name a full path under the download folder.
    const QString path = toTemp ? destination : h.saved(folder + "/" + destination);
    const QString url = h.serve("/t.mp3", 60000);
    const int i = h.add(9, entry, url);
    h.choose(9, i);
    // The size is read before the current folder is restored, because the temp path is relative.
    const qint64 size = QFileInfo(path.endsWith('#') ? path.chopped(1) : path).size();
    QDir::setCurrent(before);
    QCOMPARE(size, qint64(60000));
    QCOMPARE(h.lists[9].text(i), after);
}

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
