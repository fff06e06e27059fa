// SPDX-License-Identifier: GPL-3.0-or-later
// The player's rules that need no engine: times, where a recording starts
// again, chapters, and which sources may reach the engine.
#include "library/memory_playback_store.h"
#include "player/chapters.h"
#include "player/failure_clues.h"
#include "player/media_source.h"
#include "player/playback_times.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <mpv/client.h>

#include <algorithm>
#include <bit>

using namespace tolvanir;

class PlayerRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clockTexts_data();
    void clockTexts();
    void resumePositions_data();
    void resumePositions();
    void heardAtTheEnd();
    void chaptersTidied();
    void feedChaptersGoFirst();
    void manyChaptersCutSortedAndSearchedByHalves();
    void sources_data();
    void sources();
    void localSources();
    void failureReasons_data();
    void failureReasons();
    void memoryStore();
};

// Positions and lengths are in milliseconds; the expected text drops fractions of a second rather
// than rounding, so 754,900 ms (754.9 s, or 12 min 34.9 s) reads "12:34".
void PlayerRulesTest::clockTexts_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << qint64(2'700'000) << "0:00 / 45:00";
    QTest::newRow("minutes") << qint64(754'900) << qint64(2'700'000) << "12:34 / 45:00";
    // 3,723,000 ms is 3,723 s, or 1 h 2 min 3 s, and 4,501,000 ms is 1 h 15 min 1 s; both halves
    // take the hour form.
    QTest::newRow("hours") << qint64(3'723'000) << qint64(4'501'000) << "1:02:03 / 1:15:01";
    // A length of -1 stands for an unknown length, and the " / total" part is left out.
    QTest::newRow("length unknown") << qint64(5'000) << qint64(-1) << "0:05";
    // A position before zero is shown as "0:00", while the 60,000 ms length still reads "1:00".
    QTest::newRow("negative") << qint64(-3'000) << qint64(60'000) << "0:00 / 1:00";
}

void PlayerRulesTest::clockTexts()
{
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(QString, text);
    QCOMPARE(positionText(position, duration), text);
}

// Each row either builds a PlaybackMemory or leaves none, then compares the position playback
// should start from; keptStamp is the file stamp stored with the memory, and stamp is the current
// one.
void PlayerRulesTest::resumePositions_data()
{
    QTest::addColumn<bool>("kept");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("keptStamp");
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<qint64>("start");
    QTest::newRow("nothing kept") << false << qint64(0) << qint64(-1) << "" << "" << qint64(0);
    QTest::newRow("kept") << true << qint64(754'000) << qint64(2'700'000) << "" << "" << qint64(754'000);
    QTest::newRow("length unknown") << true << qint64(754'000) << qint64(-1) << "" << "" << qint64(754'000);
    // 2,700,000 − 2,671,000 leaves 29,000 ms, inside the last 30 s, so playback starts over at 0.
    QTest::newRow("last 30 s") << true << qint64(2'671'000) << qint64(2'700'000) << "" << "" << qint64(0);
    // 2,700,000 − 2,669,000 leaves 31,000 ms, more than the last 30 s, so the kept position
    // stands.
    QTest::newRow("just before them") << true << qint64(2'669'000) << qint64(2'700'000) << "" << "" << qint64(2'669'000);
    QTest::newRow("after the end") << true << qint64(2'800'000) << qint64(2'700'000) << "" << "" << qint64(0);
    QTest::newRow("negative") << true << qint64(-5'000) << qint64(2'700'000) << "" << "" << qint64(0);
    // 2^50 ms with an unknown length is still refused and gives 0, so an unknown length does not
    // let any stored value through.
    QTest::newRow("absurd") << true << qint64(1LL << 50) << qint64(-1) << "" << "" << qint64(0);
    // A stored position of only 400 ms gives 0.
    QTest::newRow("the very beginning") << true << qint64(400) << qint64(2'700'000) << "" << "" << qint64(0);
    QTest::newRow("same file") << true << qint64(60'000) << qint64(2'700'000) << "10:5" << "10:5" << qint64(60'000);
    // The same position with a different stamp gives 0: a changed file loses its kept place.
    QTest::newRow("file changed") << true << qint64(60'000) << qint64(2'700'000) << "10:5" << "11:9" << qint64(0);
}

void PlayerRulesTest::resumePositions()
{
    QFETCH(bool, kept);
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(QString, keptStamp);
    QFETCH(QString, stamp);
    QFETCH(qint64, start);
    // It stays empty when kept is false, which tests the path where nothing was ever stored.
    std::optional<PlaybackMemory> memory;
    if (kept)
        memory = PlaybackMemory{position, duration, QDateTime::currentDateTimeUtc(), keptStamp};
    QCOMPARE(resumePosition(memory, stamp), start);
}

void PlayerRulesTest::heardAtTheEnd()
{
    // Exactly 30,000 ms before a 2,700,000 ms end already counts as the end, and 30,001 ms before
    // it does not.
    QVERIFY(reachedEnd(2'670'000, 2'700'000));
    QVERIFY(reachedEnd(2'700'000, 2'700'000));
    QVERIFY(!reachedEnd(2'669'999, 2'700'000));
    QVERIFY(!reachedEnd(5'000'000, -1));  // a stream of unknown length never is
    QVERIFY(reachedEnd(0, 20'000));       // shorter than the last stretch
}

void PlayerRulesTest::chaptersTidied()
{
    // The input is unsorted, with a negative start, a tab and newline in one title, and a
    // 300-character title; the expected list is sorted with the start clamped to 0, the tab made a
    // space, the trailing newline gone and the long title cut to 200.
    const QList<Chapter> tidy = tidyChapters({{90'000, QStringLiteral("Tria\tparto\n")},
                                              {-5, QStringLiteral("Enkonduko")},
                                              {30'000, QString(300, QLatin1Char('x'))}});
    QCOMPARE(tidy.size(), 3);
    QCOMPARE(tidy[0], (Chapter{0, QStringLiteral("Enkonduko")}));
    QCOMPARE(tidy[1].title.size(), 200);
    QCOMPARE(tidy[2].title, QStringLiteral("Tria parto"));
    // chapterAt gives the index of the last chapter starting at or before the position: 89,999
    // still falls in the one starting at 30,000.
    QCOMPARE(chapterAt(tidy, 0), 0);
    QCOMPARE(chapterAt(tidy, 89'999), 1);
    QCOMPARE(chapterAt(tidy, 90'000), 2);
    // A position before the first start (5,000 < 10,000) gives -1.
    QCOMPARE(chapterAt({{10'000, QString()}}, 5'000), -1);
    // An untitled chapter is named by its index plus one, here in the default Japanese text.
    QCOMPARE(chapterName({{0, QString()}, {10, QString()}}, 1), QStringLiteral("チャプター 2"));
}

void PlayerRulesTest::feedChaptersGoFirst()
{
    const QList<Chapter> feed{{0, QStringLiteral("El la fluo")}};
    const QList<Chapter> file{{0, QStringLiteral("El la dosiero")}, {5000, QStringLiteral("Dua")}};
    // When the feed has chapters they are used whole, and the file's two are ignored; an empty
    // feed list falls back to the file's.
    QCOMPARE(chosenChapters(feed, file), feed);
    QCOMPARE(chosenChapters({}, file), file);
}

// A list longer than the player keeps: cut, sorted, and each position
// found by halving the list, at most about log2(n) + 1 starts compared.
void PlayerRulesTest::manyChaptersCutSortedAndSearchedByHalves()
{
    QList<Chapter> many;
    // Built in descending order, from 30,000,000 ms down to 1,000 ms, so tidyChapters must both
    // cut and sort.
    for (int i = 30'000; i > 0; --i)
        many.append({qint64(i) * 1000, QStringLiteral("Ĉapitro %1").arg(i)});
    const QList<Chapter> kept = tidyChapters(many);
    QCOMPARE(kept.size(), kMostChapters);
    QVERIFY(std::is_sorted(kept.cbegin(), kept.cend(),
                           [](const Chapter& a, const Chapter& b) { return a.startMs < b.startMs; }));
    // bit_width(n) + 1 bounds a halving search; if the list held 1,000 chapters, bit_width gives
    // 10, so at most 11 starts may be compared.
    const int mostCompared = int(std::bit_width(size_t(kept.size()))) + 1;
    int found = 0;
    // A 997 ms step lands 3 ms further back against the 1,000 ms spacing on each step, so the
    // probes meet chapter starts at many offsets.
    for (qint64 position = 0; position < 20'000'000; position += 997) {
        int compared = 0;
        // chapterAt fills compared through the pointer with the number of starts it looked at.
        found += chapterAt(kept, position, &compared) >= 0 ? 1 : 0;
        QVERIFY2(compared <= mostCompared, qPrintable(QStringLiteral("%1 starts compared for %2 ms")
                                                          .arg(compared).arg(position)));
    }
    // This ensures that some probes fell inside the kept chapters, so the bound was checked on
    // real finds and not only on -1 results.
    QVERIFY(found > 0);
}

void PlayerRulesTest::sources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("playable");
    // Only http and https addresses with a host are accepted; every other scheme, an option-like
    // string, a relative name, a control character anywhere, and the empty string are refused.
    QTest::newRow("https") << "https://kern.punkto.info/wp-content/uploads/kp.mp3" << true;
    QTest::newRow("http") << "http://127.0.0.1:8080/a.mp3?x=1" << true;
    QTest::newRow("mpv's own") << "mpv://quit" << false;
    QTest::newRow("file address") << "file:///etc/passwd" << false;
    QTest::newRow("ffmpeg's") << "lavf://concat:/etc/passwd" << false;
    QTest::newRow("an option") << "--script=/tmp/x.lua" << false;
    QTest::newRow("relative") << "kp-0412.mp3" << false;
    QTest::newRow("no host") << "http:///x.mp3" << false;
    QTest::newRow("ftp") << "ftp://example.org/x.mp3" << false;
    QTest::newRow("control character") << "https://example.org/x.mp3\n--ao=null" << false;
    QTest::newRow("empty") << "" << false;
}

void PlayerRulesTest::sources()
{
    QFETCH(QString, source);
    QFETCH(bool, playable);
    QCOMPARE(checkedMediaSource(source).playable(), playable);
}

void PlayerRulesTest::localSources()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kp.mp3"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A few bytes are enough, since only the file's existence and kind are checked.
    f.write("ID3");
    f.close();
    QCOMPARE(checkedMediaSource(file).kind, MediaSource::Kind::LocalFile);
    QCOMPARE(checkedMediaSource(dir.path()).kind, MediaSource::Kind::Refused);  // a folder is a playlist to mpv
    QCOMPARE(checkedMediaSource(dir.filePath(QStringLiteral("gone.mp3"))).kind, MediaSource::Kind::MissingFile);
    // An existing file has a stamp; a missing one gets an empty stamp.
    QVERIFY(!fileStamp(file).isEmpty());
    QVERIFY(fileStamp(dir.filePath(QStringLiteral("gone.mp3"))).isEmpty());
}

void PlayerRulesTest::failureReasons_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    // A clue in the noted line wins over the generic error: with the same
    // MPV_ERROR_LOADING_FAILED, the 404 line gives the 404 reason, while the "nothing said" row
    // falls back to the generic one.
    QTest::newRow("404") << "ffmpeg" << "http: HTTP error 404 Not Found" << int(MPV_ERROR_LOADING_FAILED)
                         << "ページが見つかりません（HTTP 404）";
    QTest::newRow("refused") << "ffmpeg" << "tcp: Connection to tcp://127.0.0.1:9 failed: Connection refused"
                             << int(MPV_ERROR_LOADING_FAILED) << "接続が拒否されました";
    QTest::newRow("certificate") << "ffmpeg" << "tls: The certificate is NOT trusted. The certificate issuer is unknown."
                                 << int(MPV_ERROR_LOADING_FAILED) << "サーバーの証明書を信頼できません";
    QTest::newRow("not audio") << "cplayer" << "" << int(MPV_ERROR_UNKNOWN_FORMAT) << "音声のファイルではありません";
    QTest::newRow("nothing said") << "cplayer" << "" << int(MPV_ERROR_LOADING_FAILED) << "読み込めません";
    // The words "Connection refused" from ao/pulse with MPV_ERROR_AO_INIT_FAILED give the
    // audio-output reason, not the refused-connection one.
    QTest::newRow("no sound") << "ao/pulse" << "Init failed: Connection refused" << int(MPV_ERROR_AO_INIT_FAILED)
                              << "音声を出力できません";
}

void PlayerRulesTest::failureReasons()
{
    QFETCH(QString, module);
    QFETCH(QString, line);
    QFETCH(int, error);
    QFETCH(QString, reason);
    FailureClues clues;
    // The line is noted before reason is asked, since reason reads what was noted; rows without
    // text still pass through note.
    clues.note(module, line);
    QCOMPARE(clues.reason(error), reason);
}

void PlayerRulesTest::memoryStore()
{
    MemoryPlaybackStore store;
    const MediaKey key = MediaKey::episode(QStringLiteral("https://kern.punkto.info/feed/mp3/"), QStringLiteral("a"));
    QVERIFY(!store.recall(key));
    store.storePosition(key, {12'000, 60'000, QDateTime::currentDateTimeUtc(), QString()});
    QCOMPARE(store.recall(key)->positionMs, 12'000);
    // A stream key built from the same "a" is a different key from the episode's and recalls
    // nothing.
    QVERIFY(!store.recall(MediaKey::stream(QStringLiteral("a"))));
    store.markHeard(key);
    QVERIFY(store.isHeard(key));
}

QTEST_GUILESS_MAIN(PlayerRulesTest)
#include "tst_player_rules.moc"
