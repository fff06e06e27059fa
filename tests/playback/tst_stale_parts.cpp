// SPDX-License-Identifier: GPL-3.0-or-later
// The clean-up after a list building run among the user's own files: only a
// part file of the program's own naming whose note reads as the program's
// own goes, and only when it is stale; everything else stays, however old.
#include "lists/date_list.h"
#include "playback/part_file.h"
#include "playback/resume_note.h"
#include "playback/stale_parts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

const QDateTime kNow(QDate(2013, 3, 12), QTime(22, 0));

void write(const QString& path, const QByteArray& bytes, int ageDays)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    QVERIFY(f.setFileTime(kNow.addDays(-ageDays).addSecs(60), QFileDevice::FileModificationTime));
}

QByteArray genuineNote(const QString& url, int station)
{
    ResumeNote note;
    note.url = url;
    note.station = station;
    note.etag = "\"v1\"";
    note.length = 300000;
    QTemporaryDir dir;
    if (!writeResumeNote(dir.filePath("n"), note))
        return {};
    QFile f(dir.filePath("n"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a row puts beside the user's files: the note and its part file.
struct Pair {
    QString name;      // the note's name; the part's is the same with ".part"
    QByteArray note;
    int ageDays;
};

// The user's own files that lie in the folder in every row: pairs of the
// same shape as the program's, old ones, a note of the program's naming
// that the program did not write, a part file alone.
const QList<Pair> kUsersFiles{
    {"notes.resume", "my thesis, chapter 3", 400},
    {"backup.resume", "", 90},
    {"esp-mia.mp3.resume", "not a note of the program", 400},
    {"tolvanir-0123456789abcdef.resume", "tolvanir resume 0\nmine", 400},
    {"cxerizo-.mp3.resume", "tolvanir resume 1\n", 400},
};

QString partOf(const QString& notePath)
{
    return notePath.chopped(QStringLiteral(".resume").size()) + QStringLiteral(".part");
}

}  // namespace

class TestStaleParts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyGenuineStalePairGoes_data();
    void onlyGenuineStalePairGoes();
    void temporaryFilesPartInCurrentFolder_data();
    void temporaryFilesPartInCurrentFolder();
};

void TestStaleParts::onlyGenuineStalePairGoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("kept");
    const QString gone = "http://esp.example/gone.mp3";
    const QString listed = "http://esp.example/a.mp3";
    QTest::newRow("the program's note, old") << "esp-a.mp3.resume" << genuineNote(listed, 9) << 31 << false;
    QTest::newRow("the program's note, address gone") << "esp-x.mp3.resume" << genuineNote(gone, 9) << 0 << false;
    QTest::newRow("the program's note, fresh and listed") << "esp-a.mp3.resume" << genuineNote(listed, 9) << 3
                                                          << true;
    QTest::newRow("the program's long-name note, old")
        << "tolvanir-fedcba9876543210.resume" << genuineNote(listed, 9) << 31 << false;
    // An episode's note: its name may look like a station's.
    const QString episode = "https://pola-retradio.org/wp-content/uploads/pola-2025.mp3";
    QTest::newRow("an episode's note, fresh") << "pola-2025.mp3.resume" << genuineNote(episode, -1) << 3 << true;
    QTest::newRow("an episode's note, old") << "pola-2025.mp3.resume" << genuineNote(episode, -1) << 31 << false;
    QTest::newRow("the program's note under a user's name")
        << "thesis.resume" << genuineNote(gone, 9) << 400 << true;
    QTest::newRow("the program's note, a prefix of no station")
        << "cxri-a.mp3.resume" << genuineNote(gone, 9) << 400 << true;
    QTest::newRow("the program's naming, the user's text")
        << "esp-x.mp3.resume" << QByteArray("tolvanir resume 1 is what I call it") << 400 << true;
    QTest::newRow("the program's naming, an empty file") << "esp-x.mp3.resume" << QByteArray() << 400 << true;
    QTest::newRow("a user's pair, unreadable") << "chapter.resume" << QByteArray("\xff\xfe\x00", 3) << 0 << true;
}

void TestStaleParts::onlyGenuineStalePairGoes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, note);
    QFETCH(int, ageDays);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QList<Pair> pairs = kUsersFiles;
    pairs.append({name, note, ageDays});
    for (const Pair& p : pairs) {
        write(partOf(dir.filePath(p.name)), "half of something", p.ageDays);
        write(dir.filePath(p.name), p.note, p.ageDays);
    }
    write(dir.filePath("lone.part"), "a part file alone", 400);
    write(dir.filePath("esp-a.mp3"), "a saved broadcast", 400);
    BroadcastLists lists;
    lists[9].append("a", "http://esp.example/a.mp3");

    removeStaleParts(lists, folder.path(), kNow);

    QCOMPARE(QFile::exists(dir.filePath(name)), kept);
    QCOMPARE(QFile::exists(partOf(dir.filePath(name))), kept);
    for (const Pair& p : kUsersFiles) {
        QVERIFY2(QFile::exists(dir.filePath(p.name)), qPrintable(p.name));
        QVERIFY2(QFile::exists(partOf(dir.filePath(p.name))), qPrintable(p.name));
    }
    QVERIFY(QFile::exists(dir.filePath("lone.part")));
    QVERIFY(QFile::exists(dir.filePath("esp-a.mp3")));
    QCOMPARE(dir.entryList(QDir::Files).size(), pairs.size() * 2 + 2 - (kept ? 0 : 2));
}

// temp.mp3's part lies in the current folder, beside whatever the user keeps
// there.
void TestStaleParts::temporaryFilesPartInCurrentFolder_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the program's note, old") << genuineNote("http://esp.example/a.mp3", 9) << false;
    QTest::newRow("the user's text") << QByteArray("my temp.mp3 notes") << true;
}

void TestStaleParts::temporaryFilesPartInCurrentFolder()
{
    QFETCH(QByteArray, note);
    QFETCH(bool, kept);
    QTemporaryDir current;
    QTemporaryDir downloads;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    write(current.filePath("temp.mp3.part"), "half", 60);
    write(current.filePath("temp.mp3.resume"), note, 60);
    write(current.filePath("other.resume"), genuineNote("http://esp.example/gone.mp3", 9), 60);
    write(current.filePath("other.part"), "half", 60);
    BroadcastLists lists;
    lists[9].append("a", "http://esp.example/a.mp3");
    removeStaleParts(lists, downloads.path(), kNow);
    QDir::setCurrent(before);
    QCOMPARE(QFile::exists(current.filePath("temp.mp3.resume")), kept);
    QCOMPARE(QFile::exists(current.filePath("temp.mp3.part")), kept);
    QVERIFY(QFile::exists(current.filePath("other.resume")));
    QVERIFY(QFile::exists(current.filePath("other.part")));
}

QTEST_GUILESS_MAIN(TestStaleParts)
#include "tst_stale_parts.moc"
