// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/date_list.h"
#include "lists/safe_file_name.h"
#include "lists/saved_files.h"
#include "support/entries.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tolvanir;
using tolvanir::test::appendShown;

namespace {

// Creates an empty file at path. The open result is not checked, and the file closes when f goes
// out of scope.
void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// Built lists, as after a list building run.
struct BuiltLists : BroadcastLists {
    // setBuilt is needed because markSaved leaves every entry alone until the lists are built, as
    // markSavedNeedsLists shows.
    BuiltLists() { setBuilt(); }
};

// A Japanese episode title of 336 bytes, as a link names its file.
const QString kJapanese = QString("世界のエスペラント放送を聞く").repeated(8);
const QString kKana = QString(1, QChar(0x3042));  // あ

}  // namespace

// Checks how an entry maps to its saved file's name and path, and how markSaved and remarkAll add
// and remove the trailing "*" that marks an entry as saved.
class TestSavedFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void path_data();
    void path();
    void address();
    void safeNames_data();
    void safeNames();
    void longNamesCut_data();
    void longNamesCut();
    void cutNamesMarkTheirOwnEntry();
    void markSavedSetsAndClears();
    void markSavedLeavesReservedAndDownloading();
    void markSavedNeedsLists();
    void markSavedMatchesSafeName();
    void markSavedWholeName_data();
    void markSavedWholeName();
    void remarkAllFollowsFolder();
    void remarkAllEachEntryItself_data();
    void remarkAllEachEntryItself();
};

void TestSavedFiles::path_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // A path is the folder, the station prefix, "-", the entry's key and ".mp3". The weekday and
    // the "*" mark are dropped, so "2011-03-01(火)*" gives pola-2011-03-01.
    QTest::newRow("polish with weekday and mark") << 1 << "2011-03-01(火)*" << "/srv/radio/pola-2011-03-01.mp3";
    // A trailing "#" is dropped just as "*" is.
    QTest::newRow("reserved name entry") << 9 << "la-ondo-12#" << "/srv/radio/esp-la-ondo-12.mp3";
    QTest::newRow("boa nova saved") << 3 << "2011-03-01*" << "/srv/radio/boanova-2011-03-01.mp3";
    QTest::newRow("3zzz saved") << 2 << "2011-03-01*" << "/srv/radio/3zzz-2011-03-01.mp3";
    // For station 0 the saved name is not the whole entry: "elsendo_0301" gives cxri-elsendo_03.
    QTest::newRow("station 0 prefix") << 0 << "elsendo_0301" << "/srv/radio/cxri-elsendo_03.mp3";
    QTest::newRow("vatican reserved") << 4 << "2013-02-27(水)#" << "/srv/radio/vatikana-2013-02-27.mp3";
    // Only one trailing "*" is taken as the mark; the other belongs to the name and becomes "_" in
    // the file name.
    QTest::newRow("a star of the name stays") << 12 << "ab**" << "/srv/radio/cxerizo-ab_.mp3";
    // Slashes become "_", so even "../../x" names a file inside the folder, not above it.
    QTest::newRow("slash in key stays in folder") << 12 << "ab/c" << "/srv/radio/cxerizo-ab_c.mp3";
    QTest::newRow("parent folder key") << 13 << "../../x" << "/srv/radio/eduka-.._.._x.mp3";
    QTest::newRow("empty entry") << 7 << "" << "/srv/radio/verda-.mp3";
    // Station 14 gets no entry below and gives an empty path.
    QTest::newRow("no station") << 14 << "x" << "";
}

void TestSavedFiles::path()
{
    QFETCH(int, station);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    BroadcastLists lists;
    if (station < 14)
        appendShown(lists[station], entry, "u");
    QCOMPARE(savedFilePath(lists, "/srv/radio", station, 0), expected);
    // A trailing slash on the folder gives the same path, with no doubled separator.
    QCOMPARE(savedFilePath(lists, "/srv/radio/", station, 0), expected);
}

void TestSavedFiles::address()
{
    BroadcastLists lists;
    // Station 5's address loses its surrounding spaces while station 9's leading space is kept.
    // Station 14 gives an empty address.
    lists[5].append("2013-02-10", "  http://kubo.example/Esperanto-10-02-13.mp3 ");
    lists[9].append("ondo", " http://esp.example/ondo.mp3");
    QCOMPARE(entryAddress(lists, 5, 0), QString("http://kubo.example/Esperanto-10-02-13.mp3"));
    QCOMPARE(entryAddress(lists, 9, 0), QString(" http://esp.example/ondo.mp3"));
    QCOMPARE(entryAddress(lists, 14, 0), QString());
}

void TestSavedFiles::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    // Path separators, the characters Windows forbids in names and control characters each become
    // "_"; other characters stay.
    QTest::newRow("plain") << "pola-2011-03-01(火)" << "pola-2011-03-01(火)";
    QTest::newRow("separators") << "a/b\\c" << "a_b_c";
    QTest::newRow("windows forbidden") << "a:b*c?d\"e<f>g|h" << "a_b_c_d_e_f_g_h";
    QTest::newRow("control") << QString("a\nb\tc") << "a_b_c";
}

void TestSavedFiles::safeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(safeFileName(name), safe);
}

// A name over the 255 bytes a file name may hold is cut to leave room for
// ".resume" after it, between two characters as the reader sees them; the
// station's prefix, a short hash of the whole name (so that names alike up
// to the cut stay apart) and ".mp3" are kept. Shorter names stay as they
// were (see path()).
void TestSavedFiles::longNamesCut_data()
{
    const QString microphone = QString::fromUtf8("\U0001F399\uFE0F");  // one emoji, 7 bytes
    const QString cxe = QString::fromUtf8("c\u0302e");                  // "ĉe" decomposed, 4 bytes
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("front");  // the name before its hash
    // The name's bytes plus seven for ".resume" must be at most 255. That leaves 235 bytes before
    // the 13 of "~", eight hex digits and ".mp3". "esp-" (4) plus 77 characters of 3 bytes (231)
    // is exactly 235.
    QTest::newRow("Japanese") << 9 << kJapanese << "esp-" + kJapanese.left(77);
    // Percent-encoding turns the 336 bytes into 1008 ASCII characters, and 4 + 231 again makes
    // 235.
    QTest::newRow("a link's percent-encoding")
        << 9 << QString::fromLatin1(QUrl::toPercentEncoding(kJapanese))
        << "esp-" + QString::fromLatin1(QUrl::toPercentEncoding(kJapanese)).left(231);
    // "esret-" (6) and 61 kana (183) leave 46 bytes. Six 7-byte emoji with their selector fit (42)
    // and a seventh would not, so no selector is parted from its emoji.
    QTest::newRow("emoji with its selector") << 6 << kKana.repeated(61) + microphone.repeated(20)
                                             << "esret-" + kKana.repeated(61) + microphone.repeated(6);
    // "boanova-" (8) and 70 kana (210) leave 17 bytes, and four 4-byte groups fit (16). The spare
    // byte could hold a bare "c", but it stays out because its mark could not follow.
    QTest::newRow("combining marks") << 3 << kKana.repeated(70) + cxe.repeated(15)
                                     << "boanova-" + kKana.repeated(70) + cxe.repeated(4);
    // "aktiva-" and the date take 18 bytes, leaving room for 72 characters (216).
    QTest::newRow("a date in front") << 10 << "2025-04-12 " + kJapanese << "aktiva-2025-04-12 " + kJapanese.left(72);
}

void TestSavedFiles::longNamesCut()
{
    QFETCH(int, station);
    QFETCH(QString, entry);
    QFETCH(QString, front);
    const QString name = savedFileName(station, entry);
    // The name must be exactly the front, "~", eight lower-case hex digits and ".mp3".
    QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(front) + "~[0-9a-f]{8}\\.mp3$").match(name).hasMatch(),
             qPrintable(name));
    QVERIFY(name.toUtf8().size() + QByteArray(".resume").size() <= 255);
}

// Two entries alike up to the cut have names of their own, and each file
// marks its own entry, whether the folder is read or a file is told.
void TestSavedFiles::cutNamesMarkTheirOwnEntry()
{
    // The two titles differ only after the cut point, so only the hash keeps their file names
    // apart.
    const QString first = kJapanese + "第1回";
    const QString second = kJapanese + "第2回";
    QVERIFY(savedFileName(9, first) != savedFileName(9, second));
    QTemporaryDir folder;
    // Only the second entry's file exists, so remarkAll marks the second alone.
    touch(folder.filePath(savedFileName(9, second)));
    BuiltLists lists;
    appendShown(lists[9], first, "u1");
    appendShown(lists[9], second, "u2");
    remarkAll(lists, folder.path());
    QCOMPARE(lists[9].texts(), (QStringList{first, second + "*"}));
    // Naming the first entry's file marks the first, leaving the second as it was.
    markSaved(lists, folder.filePath(savedFileName(9, first)), true);
    QCOMPARE(lists[9].texts(), (QStringList{first + "*", second + "*"}));
}

void TestSavedFiles::markSavedSetsAndClears()
{
    BuiltLists lists;
    lists[1].append("2011-02-28(月)", "u0");
    lists[1].append("2011-03-01(火)", "u1");
    markSaved(lists, "/srv/radio/pola-2011-03-01.mp3", true);
    QCOMPARE(lists[1].text(1), QString("2011-03-01(火)*"));
    // Marking again adds no second "*".
    markSaved(lists, "/srv/radio/pola-2011-03-01.mp3", true);
    QCOMPARE(lists[1].text(1), QString("2011-03-01(火)*"));
    // Clearing also works from a file name without a folder, and the other entry keeps its text
    // throughout.
    markSaved(lists, "pola-2011-03-01.mp3", false);
    QCOMPARE(lists[1].text(1), QString("2011-03-01(火)"));
    QCOMPARE(lists[1].text(0), QString("2011-02-28(月)"));
}

void TestSavedFiles::markSavedLeavesReservedAndDownloading()
{
    BuiltLists lists;
    appendShown(lists[9], "la-ondo-12#", "u");
    appendShown(lists[9], "la-ondo-12@", "u");
    // Entries ending in "#" or "@" keep their text whether the file is set or cleared.
    for (bool set : {true, false}) {
        markSaved(lists, "esp-la-ondo-12.mp3", set);
        QCOMPARE(lists[9].texts(), (QStringList{"la-ondo-12#", "la-ondo-12@"}));
    }
}

void TestSavedFiles::markSavedNeedsLists()
{
    BroadcastLists lists;
    lists[9].append("la-ondo-12", "u");
    markSaved(lists, "esp-la-ondo-12.mp3", true);  // no lists built yet
    QCOMPARE(lists[9].text(0), QString("la-ondo-12"));
    lists.setBuilt();
    // A name without a "-", or the empty name, changes nothing even on built lists.
    markSaved(lists, "nodash.mp3", true);
    markSaved(lists, "", true);
    QCOMPARE(lists[9].text(0), QString("la-ondo-12"));
    markSaved(lists, "esp-la-ondo-12.mp3", true);
    QCOMPARE(lists[9].text(0), QString("la-ondo-12*"));
}

void TestSavedFiles::markSavedMatchesSafeName()
{
    BuiltLists lists;
    lists[12].append("ab/c", "u");
    // The file name is compared with the entry's safe form: "ab/c" is saved as cxerizo-ab_c.mp3.
    markSaved(lists, "cxerizo-ab_c.mp3", true);
    QCOMPARE(lists[12].text(0), QString("ab/c*"));
}

// A saved file marks the entries whose whole saved-file name it is, and no
// other: not one whose name merely contains it, whatever else the lists
// hold (station 1's list is empty in every row but the first).
void TestSavedFiles::markSavedWholeName_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a date with its weekday") << 1 << QStringList{"2011-02-28(月)", "2011-03-01(火)"}
                                             << "/srv/radio/pola-2011-03-01.mp3" << true
                                             << QStringList{"2011-02-28(月)", "2011-03-01(火)*"};
    QTest::newRow("station 1 empty") << 9 << QStringList{"la-ondo-12"} << "esp-la-ondo-12.mp3" << true
                                     << QStringList{"la-ondo-12*"};
    // esp-la-ondo-1 is a prefix of la-ondo-12's file name but not its whole name, so only
    // la-ondo-1 changes.
    QTest::newRow("cleared: a name inside a longer one") << 9 << QStringList{"la-ondo-12*", "la-ondo-1*"}
                                                         << "/srv/radio/esp-la-ondo-1.mp3" << false
                                                         << QStringList{"la-ondo-12*", "la-ondo-1"};
    QTest::newRow("set: a name inside a longer one") << 9 << QStringList{"la-ondo-12", "la-ondo-1"}
                                                     << "esp-la-ondo-1.mp3" << true
                                                     << QStringList{"la-ondo-12", "la-ondo-1*"};
    // esp-ondo.mp3 is the end of la-ondo's file name, esp-la-ondo.mp3, yet it marks only ondo.
    QTest::newRow("a name at the end of a longer one") << 9 << QStringList{"la-ondo", "ondo"} << "esp-ondo.mp3"
                                                       << true << QStringList{"la-ondo", "ondo*"};
    // A dot inside the entry stays part of the name; only the final ".mp3" is the extension.
    QTest::newRow("a name with a dot") << 12 << QStringList{"ep.2*", "ep.1*"} << "cxerizo-ep.1.mp3" << false
                                       << QStringList{"ep.2*", "ep.1"};
    QTest::newRow("a name with a dot, set") << 12 << QStringList{"ep.2", "ep.1"} << "/r/cxerizo-ep.1.mp3" << true
                                            << QStringList{"ep.2", "ep.1*"};
    // Every entry with that whole name changes, not just the first.
    QTest::newRow("two entries of one name") << 3 << QStringList{"2013-03-01*", "2013-03-01*"}
                                             << "boanova-2013-03-01.mp3" << false
                                             << QStringList{"2013-03-01", "2013-03-01"};
    // "esp-" is station 9's prefix, so station 6's "ondo" is not marked.
    QTest::newRow("another station's prefix") << 6 << QStringList{"ondo"} << "esp-ondo.mp3" << true
                                              << QStringList{"ondo"};
    QTest::newRow("another extension") << 9 << QStringList{"ondo"} << "esp-ondo.mpga" << true
                                       << QStringList{"ondo"};
#ifndef Q_OS_WIN
    // Compiled only outside Windows: there, a prefix in another letter case is no match.
    QTest::newRow("another letter case") << 9 << QStringList{"ondo"} << "ESP-ondo.mp3" << true
                                         << QStringList{"ondo"};
#endif
}

void TestSavedFiles::markSavedWholeName()
{
    QFETCH(int, station);
    QFETCH(QStringList, entries);
    QFETCH(QString, file);
    QFETCH(bool, set);
    QFETCH(QStringList, expected);
    BuiltLists lists;
    for (const QString& entry : entries)
        appendShown(lists[station], entry, "u");
    markSaved(lists, file, set);
    QCOMPARE(lists[station].texts(), expected);
}

void TestSavedFiles::remarkAllFollowsFolder()
{
    QTemporaryDir full;
    QTemporaryDir empty;
    // cxri-elsendo_03.mp3 is the saved name of station 0's entry, so that entry staying unmarked
    // comes from its station, not from a missing file.
    touch(full.filePath("pola-2011-03-01.mp3"));
    touch(full.filePath("esp-la-ondo-12.mp3"));
    touch(full.filePath("cxri-elsendo_03.mp3"));
    BuiltLists lists;
    lists[0].append("elsendo_0301", "u");
    appendShown(lists[1], "2011-03-01(火)", "u");
    appendShown(lists[1], "2011-03-02(水)*", "u");
    appendShown(lists[9], "la-ondo-12", "u");
    appendShown(lists[9], "alia#", "u");
    // remarkAll marks entries whose file is there and clears the "*" of those whose file is not,
    // such as 2011-03-02(水); "#" entries stay as they are.
    remarkAll(lists, full.path());
    QCOMPARE(lists[1].texts(), (QStringList{"2011-03-01(火)*", "2011-03-02(水)"}));
    QCOMPARE(lists[9].texts(), (QStringList{"la-ondo-12*", "alia#"}));
    QCOMPARE(lists[0].text(0), QString("elsendo_0301"));  // station 0 is never marked

    // An empty folder clears every "*" and still leaves "alia#" alone.
    remarkAll(lists, empty.path());
    QCOMPARE(lists[1].texts(), (QStringList{"2011-03-01(火)", "2011-03-02(水)"}));
    QCOMPARE(lists[9].texts(), (QStringList{"la-ondo-12", "alia#"}));
}

// After a folder change each entry is marked by whether its own saved file
// is there; station 1's list is empty in every row but the last.
void TestSavedFiles::remarkAllEachEntryItself_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");
    // Each entry goes by its whole name: esp-la-ondo-12.mp3 marks la-ondo-12 and clears la-ondo-1,
    // whose file name is its prefix.
    QTest::newRow("a name inside a longer one") << 9 << QStringList{"la-ondo-12", "la-ondo-1*"}
                                                << QStringList{"esp-la-ondo-12.mp3"}
                                                << QStringList{"la-ondo-12*", "la-ondo-1"};
    QTest::newRow("the shorter name saved") << 9 << QStringList{"la-ondo-12*", "la-ondo-1"}
                                            << QStringList{"esp-la-ondo-1.mp3"}
                                            << QStringList{"la-ondo-12", "la-ondo-1*"};
    QTest::newRow("names with a dot") << 12 << QStringList{"ep.2", "ep.1*"} << QStringList{"cxerizo-ep.2.mp3"}
                                      << QStringList{"ep.2*", "ep.1"};
    // la-ondo-1# keeps its "#" although its file is there, while la-ondo-12 loses its "*" because
    // it has no file.
    QTest::newRow("reserved entries keep their mark") << 9 << QStringList{"la-ondo-1#", "la-ondo-12*"}
                                                      << QStringList{"esp-la-ondo-1.mp3"}
                                                      << QStringList{"la-ondo-1#", "la-ondo-12"};
    QTest::newRow("an entry being downloaded keeps its mark") << 9 << QStringList{"la-ondo-1@"}
                                                              << QStringList{"esp-la-ondo-1.mp3"}
                                                              << QStringList{"la-ondo-1@"};
    // Entries with weekdays are matched to files named by date alone.
    QTest::newRow("station 1 with entries") << 1 << QStringList{"2011-03-01(火)*", "2011-03-08(火)"}
                                            << QStringList{"pola-2011-03-08.mp3"}
                                            << QStringList{"2011-03-01(火)", "2011-03-08(火)*"};
}

void TestSavedFiles::remarkAllEachEntryItself()
{
    QFETCH(int, station);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    // A fresh folder per row, so only the row's files are present when remarkAll reads it.
    QTemporaryDir folder;
    for (const QString& file : files)
        touch(folder.filePath(file));
    BuiltLists lists;
    for (const QString& entry : entries)
        appendShown(lists[station], entry, "u");
    remarkAll(lists, folder.path());
    QCOMPARE(lists[station].texts(), expected);
}

QTEST_GUILESS_MAIN(TestSavedFiles)
#include "tst_saved_files.moc"
