// SPDX-License-Identifier: GPL-3.0-or-later
// The names episodes are saved under, the record of the files the program
// saved, and the "*" it gives.
#include "podcasts/episode_file_name.h"
#include "podcasts/episode_files.h"
#include "podcasts/podcasts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tolvanir;

namespace {

void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An audio address whose last segment is the name, percent-encoded as feeds
// write it.
QString audioAddress(const QString& name)
{
    return "https://a.example/ep/" + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

// Titles as feeds of Japanese and Chinese shows name their files: three
// bytes a character in UTF-8.
const QString kJapanese = QString("世界のエスペラント放送を聞く").repeated(8);  // 336 bytes
const QString kChinese = QString("世界语广播节目").repeated(15);                // 315 bytes
const QString kKana = QString(1, QChar(0x3042));                               // あ

}  // namespace

class TestEpisodeFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedNames_data();
    void savedNames();
    void namesWithinTheByteLimit_data();
    void namesWithinTheByteLimit();
    void nameCollisions();
    void recordKeptAndChecked_data();
    void recordKeptAndChecked();
    void unreadableRecordKeptAside();
    void deletionClearsExactlyThatEpisode();
    void folderChangeRemarks();
    void deletionBeforeTheScreenOpened();
    void filledBeforeTheScreenStillTells();
};

void TestEpisodeFiles::savedNames_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "https://kern.punkto.info/wp-content/uploads/kp-123.mp3" << "kp-123.mp3";
    QTest::newRow("query dropped") << "https://a.example/x/ep%2012.mp3?utm=feed" << "ep 12.mp3";
    QTest::newRow("percent-encoded separator") << "https://a.example/x/a%2F..%2Fb.mp3" << "a_.._b.mp3";
    QTest::newRow("percent-encoded backslash") << "https://a.example/x/a%5Cb.mp3" << "a_b.mp3";
    QTest::newRow("dot dot") << "https://a.example/x/.." << "episode.mp3";
    QTest::newRow("hidden name") << "https://a.example/x/..secret.mp3" << "secret.mp3";
    QTest::newRow("control character") << "https://a.example/x/a%0Ab%00c.ogg" << "a_b_c.ogg";
    QTest::newRow("no extension") << "https://a.example/feed/episode-7" << "episode-7.mp3";
    QTest::newRow("nothing after the slash") << "https://a.example/x/" << "episode.mp3";
    QTest::newRow("a part's name") << "https://a.example/x/kp.mp3.part" << "kp.mp3.part.mp3";
    QTest::newRow("a resume note's name") << "https://a.example/x/kp.mp3.RESUME" << "kp.mp3.RESUME.mp3";
    QTest::newRow("Esperanto letters") << "https://a.example/%C4%89e%C4%A5o.m4a" << "ĉeĥo.m4a";
    QTest::newRow("too long, extension kept") << "https://a.example/" + QString(300, 'a') + ".mp3"
                                              << QString(116, 'a') + ".mp3";
    QTest::newRow("253 bytes in kana, as it was") << audioAddress(kKana.repeated(83) + ".mp3")
                                                  << kKana.repeated(83) + ".mp3";
}

void TestEpisodeFiles::savedNames()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(episodeFileName(url), name);
    QVERIFY(isSafeEpisodeFileName(name));
}

// A name over the 255 bytes a file name may hold is cut to leave room for
// ".resume" after it, between two characters as the reader sees them (a
// letter keeps its marks, an emoji its selector and joiners); its extension,
// the show and date in front and the number stay whole.
void TestEpisodeFiles::namesWithinTheByteLimit_data()
{
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // 18 bytes
    const QString microphone = QString::fromUtf8("\U0001F399\uFE0F");                          // 7 bytes
    const QString grin = QString::fromUtf8("\U0001F600");                                       // 4 bytes
    const QString cxe = QString::fromUtf8("c\u0302e");  // "ĉe" decomposed, as macOS names files: 4 bytes
    const QString station = "エスペラント放送局";
    const QDateTime date = QDateTime::fromString("2025-04-12T09:00:00+09:00", Qt::ISODate);
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("show");  // empty: the episode's own name
    QTest::addColumn<QDateTime>("published");
    QTest::addColumn<int>("number");    // 0: none
    QTest::addColumn<QString>("expected");
    QTest::newRow("Japanese") << audioAddress(kJapanese + ".mp3") << QString() << QDateTime() << 0
                              << kJapanese.left(81) + ".mp3";
    QTest::newRow("Chinese") << audioAddress(kChinese + ".m4a") << QString() << QDateTime() << 0
                             << kChinese.left(81) + ".m4a";
    QTest::newRow("Japanese without an extension") << audioAddress(kJapanese) << QString() << QDateTime() << 0
                                                   << kJapanese.left(81) + ".mp3";
    QTest::newRow("emoji, a pair of halves") << audioAddress(kKana.repeated(61) + grin.repeated(30) + ".mp3")
                                             << QString() << QDateTime() << 0
                                             << kKana.repeated(61) + grin.repeated(15) + ".mp3";
    QTest::newRow("emoji with its selector")
        << audioAddress(kKana.repeated(61) + microphone.repeated(20) + ".mp3") << QString() << QDateTime() << 0
        << kKana.repeated(61) + microphone.repeated(8) + ".mp3";
    QTest::newRow("emoji joined") << audioAddress(kKana.repeated(70) + family.repeated(5) + ".mp3") << QString()
                                  << QDateTime() << 0 << kKana.repeated(70) + family + ".mp3";
    QTest::newRow("combining marks") << audioAddress(kKana.repeated(70) + cxe.repeated(15) + ".ogg") << QString()
                                     << QDateTime() << 0 << kKana.repeated(70) + cxe.repeated(8) + ".ogg";
    QTest::newRow("long extension") << audioAddress(kKana.repeated(90) + ".ポッドキャスト") << QString()
                                    << QDateTime() << 0 << kKana.repeated(75) + ".ポッドキャスト";
    QTest::newRow("show and date in front") << audioAddress(kJapanese + ".mp3") << station << date << 0
                                            << station + " 2025-04-12 " + kJapanese.left(68) + ".mp3";
    QTest::newRow("long show, its date kept") << audioAddress(kJapanese + ".mp3") << kChinese << date << 0
                                              << kChinese.left(38) + " 2025-04-12 " + kJapanese.left(39) + ".mp3";
    QTest::newRow("numbered") << audioAddress(kJapanese + ".mp3") << station << date << 2
                              << station + " 2025-04-12 " + kJapanese.left(67) + " (2).mp3";
}

void TestEpisodeFiles::namesWithinTheByteLimit()
{
    QFETCH(QString, url);
    QFETCH(QString, show);
    QFETCH(QDateTime, published);
    QFETCH(int, number);
    QFETCH(QString, expected);
    QString name = episodeFileName(url);
    if (!show.isEmpty())
        name = showDatedFileName(show, published, name);
    if (number > 0)
        name = numberedFileName(name, number);
    QCOMPARE(name, expected);
    QVERIFY(name.toUtf8().size() + QByteArray(".resume").size() <= 255);
    QVERIFY(isSafeEpisodeFileName(name));
}

// A name taken by a file the program did not write, or by another
// episode's record, gets the show and the date in front, then a number.
void TestEpisodeFiles::nameCollisions()
{
    QTemporaryDir folder;
    QTemporaryDir config;
    EpisodeFiles files(config.filePath("episodes.json"));
    const QDateTime date = QDateTime::fromString("2025-04-06T09:00:00+02:00", Qt::ISODate);
    const QString a = "https://a.example/ep/audio.mp3";
    const QString b = "https://b.example/other/audio.mp3";
    QCOMPARE(files.chooseName(folder.path(), a, "Kern.punkto", date), QString("audio.mp3"));

    writeFile(folder.filePath("audio.mp3"));  // the user's own file
    QCOMPARE(files.chooseName(folder.path(), a, "Kern.punkto", date), QString("Kern.punkto 2025-04-06 audio.mp3"));
    files.record(folder.path(), a, "Kern.punkto 2025-04-06 audio.mp3");
    // Its recorded file stays its own, there or not.
    QCOMPARE(files.chooseName(folder.path(), a, "Kern.punkto", date), QString("Kern.punkto 2025-04-06 audio.mp3"));
    // Another episode of the same name and show and day: a number.
    QCOMPARE(files.chooseName(folder.path(), b, "Kern.punkto", date), QString("Kern.punkto 2025-04-06 audio (2).mp3"));
    QCOMPARE(files.chooseName(folder.path(), b, "Mal/bona: show", date), QString("Mal_bona_ show 2025-04-06 audio.mp3"));
}

void TestEpisodeFiles::recordKeptAndChecked_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("kept");  // audio addresses still recorded
    const QByteArray head = R"({"folders":[{"folder":"FOLDER","files":{)";
    QTest::newRow("good") << head + R"("https://a.example/1.mp3":"1.mp3"}}]})" << QStringList{"https://a.example/1.mp3"};
    QTest::newRow("a path for a name") << head + R"("https://a.example/1.mp3":"../1.mp3"}}]})" << QStringList{};
    QTest::newRow("a hidden name") << head + R"("https://a.example/1.mp3":".bashrc"}}]})" << QStringList{};
    QTest::newRow("not a web address") << head + R"("file:///etc/passwd":"passwd.mp3"}}]})" << QStringList{};
    QTest::newRow("one file claimed twice")
        << head + R"("https://a.example/1.mp3":"x.mp3","https://a.example/2.mp3":"x.mp3"}}]})"
        << QStringList{"https://a.example/1.mp3"};
    QTest::newRow("damaged") << QByteArray(R"({"folders":[{)") << QStringList{};
}

void TestEpisodeFiles::recordKeptAndChecked()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, kept);
    QTemporaryDir folder;
    QTemporaryDir config;
    const QString path = config.filePath("episodes.json");
    writeFile(path, stored.replace("FOLDER", QDir(folder.path()).absolutePath().toUtf8()));
    EpisodeFiles files(path);
    files.load();
    QStringList found;
    for (const QString& url : {QString("https://a.example/1.mp3"), QString("https://a.example/2.mp3"),
                               QString("file:///etc/passwd")}) {
        if (!files.fileOf(folder.path(), url).isEmpty())
            found.append(url);
    }
    QCOMPARE(found, kept);

    // What is written is read back the same.
    files.record(folder.path(), "https://a.example/3.mp3", "drei.mp3");
    QVERIFY(files.save().isEmpty());
    EpisodeFiles again(path);
    QVERIFY(again.load().isEmpty());
    QCOMPARE(again.fileOf(folder.path(), "https://a.example/3.mp3"), QString("drei.mp3"));
}

// A record that could not be read is never written over: the first save
// moves it to a free name beside it (never over a file that is there), and
// only then writes the new record.
void TestEpisodeFiles::unreadableRecordKeptAside()
{
    QTemporaryDir folder;
    QTemporaryDir config;
    const QString path = config.filePath("episodes.json");
    const QByteArray damaged = R"({"folders":[{"folder":"/x","files":{"https://a.example/1.mp3":)";
    writeFile(path, damaged);
    writeFile(path + ".unreadable", "someone else's");
    EpisodeFiles files(path);
    QVERIFY(!files.load().isEmpty());
    files.record(folder.path(), "https://a.example/3.mp3", "drei.mp3");
    QVERIFY(files.save().isEmpty());

    QCOMPARE(readAll(path + ".unreadable"), QByteArray("someone else's"));
    QCOMPARE(readAll(path + ".unreadable.2"), damaged);
    EpisodeFiles again(path);
    QVERIFY(again.load().isEmpty());
    QCOMPARE(again.fileOf(folder.path(), "https://a.example/3.mp3"), QString("drei.mp3"));

    // Later saves write the record alone.
    files.record(folder.path(), "https://a.example/4.mp3", "vier.mp3");
    QVERIFY(files.save().isEmpty());
    QVERIFY(!QFileInfo::exists(path + ".unreadable.3"));
}

// The saved-file screen deletes a file: exactly its episode loses "*".
void TestEpisodeFiles::deletionClearsExactlyThatEpisode()
{
    QTemporaryDir folder;
    QTemporaryDir config;
    Podcasts podcasts(SubscriptionsFile(config.filePath("subs.opml")), FeedCache(config.filePath("cache")),
                      EpisodeFiles(config.filePath("episodes.json")), config.filePath("tolvanir.sqlite"));
    podcasts.open(folder.path());
    const int show = podcasts.shows().append({"Kern.punkto", "https://kern.example/feed/"});
    Episode one;
    one.title = "unu";
    one.audioUrl = "https://a.example/1/audio.mp3";
    Episode two = one;
    two.title = "du";
    two.audioUrl = "https://a.example/2/audio.mp3";
    podcasts.files().record(folder.path(), one.audioUrl, "audio.mp3");
    podcasts.files().record(folder.path(), two.audioUrl, "Kern.punkto audio.mp3");
    writeFile(folder.filePath("audio.mp3"));
    writeFile(folder.filePath("Kern.punkto audio.mp3"));
    podcasts.mergeEpisodes(show, {one, two}, folder.path());
    const EpisodeList& list = podcasts.shows().episodes(show);
    QCOMPARE(list.text(0), QString("unu*"));
    QCOMPARE(list.text(1), QString("du*"));

    QVERIFY(QFile::remove(folder.filePath("audio.mp3")));
    QVERIFY(podcasts.fileDeleted(folder.path(), "audio.mp3", folder.path()));
    QCOMPARE(list.text(0), QString("unu"));
    QCOMPARE(list.text(1), QString("du*"));
    QVERIFY(!podcasts.fileDeleted(folder.path(), "audio.mp3", folder.path()));

    // Deleted in another folder: the record there goes, the "*" of the
    // file in the download folder stays.
    QTemporaryDir other;
    podcasts.files().record(other.path(), two.audioUrl, "du.mp3");
    writeFile(QDir(other.path()).filePath("du.mp3"));
    QVERIFY(QFile::remove(QDir(other.path()).filePath("du.mp3")));
    QVERIFY(podcasts.fileDeleted(other.path(), "du.mp3", folder.path()));
    QCOMPARE(list.text(1), QString("du*"));
    QVERIFY(podcasts.files().fileOf(other.path(), two.audioUrl).isEmpty());
    // The record is the library's now; the file of earlier versions is not written.
    // (written by the library's writer, off the window's thread)
    QTRY_COMPARE(podcasts.library()->savedFiles(),
                 (QList<SavedFileEntry>{{QDir::cleanPath(folder.path()), two.audioUrl, "Kern.punkto audio.mp3"}}));
    QVERIFY(!QFileInfo::exists(config.filePath("episodes.json")));
}

void TestEpisodeFiles::folderChangeRemarks()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QTemporaryDir config;
    Podcasts podcasts(SubscriptionsFile(config.filePath("subs.opml")), FeedCache(config.filePath("cache")),
                      EpisodeFiles(config.filePath("episodes.json")), config.filePath("tolvanir.sqlite"));
    const int show = podcasts.shows().append({"S", "https://s.example/feed/"});
    Episode saved;
    saved.title = "saved";
    saved.audioUrl = "https://a.example/saved.mp3";
    Episode reserved = saved;
    reserved.title = "reserved";
    reserved.audioUrl = "https://a.example/reserved.mp3";
    podcasts.files().record(first.path(), saved.audioUrl, "saved.mp3");
    writeFile(first.filePath("saved.mp3"));
    writeFile(second.filePath("saved.mp3"));  // not the program's there
    podcasts.mergeEpisodes(show, {saved, reserved}, first.path());
    EpisodeList& list = podcasts.shows().episodes(show);
    list.setMarker(1, Marker::Reserved);
    QCOMPARE(list.text(0), QString("saved*"));
    podcasts.remark(second.path());
    QCOMPARE(list.text(0), QString("saved"));
    QCOMPARE(list.text(1), QString("reserved#"));
    podcasts.remark(first.path());
    QCOMPARE(list.text(0), QString("saved*"));
}

// A file deleted on the saved-file screen before the podcast screen was
// ever opened: the record read ahead is kept, less that one file.
void TestEpisodeFiles::deletionBeforeTheScreenOpened()
{
    QTemporaryDir folder;
    QTemporaryDir config;
    {
        EpisodeFiles files(config.filePath("episodes.json"));
        files.record(folder.path(), "https://a.example/1.mp3", "1.mp3");
        files.record(folder.path(), "https://a.example/2.mp3", "2.mp3");
        QVERIFY(files.save().isEmpty());
    }
    Podcasts podcasts(SubscriptionsFile(config.filePath("subs.opml")), FeedCache(config.filePath("cache")),
                      EpisodeFiles(config.filePath("episodes.json")), config.filePath("tolvanir.sqlite"));
    const QByteArray before = readAll(config.filePath("episodes.json"));
    podcasts.readAhead();
    QVERIFY(podcasts.fileDeleted(folder.path(), "1.mp3", folder.path()));
    // The record moved into the library, which lost that one file; the file
    // of earlier versions stays as it was.
    QCOMPARE(readAll(config.filePath("episodes.json")), before);
    QTRY_COMPARE(podcasts.library()->savedFiles().size(), 1);  // written off the window's thread
    Podcasts again(SubscriptionsFile(config.filePath("subs.opml")), FeedCache(config.filePath("cache")),
                   EpisodeFiles(config.filePath("episodes.json")), config.filePath("tolvanir.sqlite"));
    again.fill(folder.path());
    QVERIFY(again.files().fileOf(folder.path(), "https://a.example/1.mp3").isEmpty());
    QCOMPARE(again.files().fileOf(folder.path(), "https://a.example/2.mp3"), QString("2.mp3"));
}

// Another screen (the saved-file screen) fills the podcasts first: what
// could not be read is still told when the podcast screen opens, once.
void TestEpisodeFiles::filledBeforeTheScreenStillTells()
{
    QTemporaryDir folder;
    QTemporaryDir config;
    writeFile(config.filePath("episodes.json"), R"({"folders":[)");
    Podcasts podcasts(SubscriptionsFile(config.filePath("subs.opml")), FeedCache(config.filePath("cache")),
                      EpisodeFiles(config.filePath("episodes.json")), config.filePath("tolvanir.sqlite"));
    podcasts.readAhead();
    podcasts.fill(folder.path());
    QVERIFY(podcasts.isOpen());
    QCOMPARE(podcasts.open(folder.path()), QString("エピソードの記録が壊れています"));
    QCOMPARE(podcasts.open(folder.path()), QString());
}

QTEST_GUILESS_MAIN(TestEpisodeFiles)
#include "tst_episode_files.moc"
