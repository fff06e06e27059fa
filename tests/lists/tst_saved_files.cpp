#include "core/shared_state.h"
#include "lists/date_list.h"
#include "lists/safe_file_name.h"
#include "lists/saved_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

}  // namespace

class TestSavedFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void path_data();
    void path();
    void pathTakesAddress();
    void safeNames_data();
    void safeNames();
    void markSavedSetsAndClears();
    void markSavedLeavesReserved();
    void markSavedNeedsListsAndStation1();
    void markSavedTouchesFirstMatchOnly();
    void markSavedMatchesSafeName();
    void remarkAllFollowsFolder();
};

void TestSavedFiles::path_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("polish with weekday and mark") << 1 << "2011-03-01(火)*" << "/srv/radio/pola-2011-03-01.mp3";
    QTest::newRow("reserved name entry") << 9 << "la-ondo-12#" << "/srv/radio/esp-la-ondo-12.mp3#";
    QTest::newRow("boa nova saved") << 3 << "2011-03-01*" << "/srv/radio/boanova-2011-03-01.mp3";
    QTest::newRow("3zzz saved") << 2 << "2011-03-01*" << "/srv/radio/3zzz-2011-03-01.mp3";
    QTest::newRow("station 0 prefix") << 0 << "elsendo_0301" << "/srv/radio/cxri-elsendo_03.mp3";
    QTest::newRow("vatican reserved") << 4 << "2013-02-27(水)#" << "/srv/radio/vatikana-2013-02-27.mp3#";
    QTest::newRow("only one mark dropped") << 12 << "ab**" << "/srv/radio/cxerizo-ab_.mp3";
    QTest::newRow("slash in key stays in folder") << 12 << "ab/c" << "/srv/radio/cxerizo-ab_c.mp3";
    QTest::newRow("parent folder key") << 13 << "../../x" << "/srv/radio/eduka-.._.._x.mp3";
    QTest::newRow("empty entry") << 7 << "" << "/srv/radio/verda-.mp3";
    QTest::newRow("no station") << 14 << "x" << "";
}

void TestSavedFiles::path()
{
    QFETCH(int, station);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    BroadcastLists lists;
    QCOMPARE(savedFilePath(lists, "/srv/radio", station, 0, entry).path, expected);
    QCOMPARE(savedFilePath(lists, "/srv/radio/", station, 0, entry).path, expected);
}

void TestSavedFiles::pathTakesAddress()
{
    BroadcastLists lists;
    lists[5].append("2013-02-10", "  http://kubo.example/Esperanto-10-02-13.mp3 ");
    lists[9].append("ondo", " http://esp.example/ondo.mp3");
    QCOMPARE(savedFilePath(lists, "/r", 5, 0, "2013-02-10").url, QString("http://kubo.example/Esperanto-10-02-13.mp3"));
    QCOMPARE(savedFilePath(lists, "/r", 9, 0, "ondo").url, QString(" http://esp.example/ondo.mp3"));
}

void TestSavedFiles::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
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

void TestSavedFiles::markSavedSetsAndClears()
{
    BroadcastLists lists;
    SharedState state;
    state.listsMade = 1;
    lists[1].append("2011-02-28(月)", "u0");
    lists[1].append("2011-03-01(火)", "u1");
    markSaved(lists, state, "/srv/radio/pola-2011-03-01.mp3", true);
    QCOMPARE(lists[1].text(1), QString("2011-03-01(火)*"));
    markSaved(lists, state, "/srv/radio/pola-2011-03-01.mp3", true);
    QCOMPARE(lists[1].text(1), QString("2011-03-01(火)*"));
    markSaved(lists, state, "pola-2011-03-01.mp3", false);
    QCOMPARE(lists[1].text(1), QString("2011-03-01(火)"));
    QCOMPARE(lists[1].text(0), QString("2011-02-28(月)"));
}

void TestSavedFiles::markSavedLeavesReserved()
{
    BroadcastLists lists;
    SharedState state;
    state.listsMade = 1;
    lists[1].append("x", "u");
    lists[9].append("la-ondo-12#", "u");
    markSaved(lists, state, "esp-la-ondo-12.mp3", true);
    QCOMPARE(lists[9].text(0), QString("la-ondo-12#"));
    markSaved(lists, state, "esp-la-ondo-12.mp3", false);
    QCOMPARE(lists[9].text(0), QString("la-ondo-12#"));
}

void TestSavedFiles::markSavedNeedsListsAndStation1()
{
    BroadcastLists lists;
    SharedState state;
    lists[9].append("la-ondo-12", "u");
    lists[1].append("2011-03-01(火)", "u");
    markSaved(lists, state, "esp-la-ondo-12.mp3", true);  // no lists built yet
    QCOMPARE(lists[9].text(0), QString("la-ondo-12"));

    BroadcastLists noPolish;
    state.listsMade = 1;
    noPolish[9].append("la-ondo-12", "u");
    markSaved(noPolish, state, "esp-la-ondo-12.mp3", true);
    QCOMPARE(noPolish[9].text(0), QString("la-ondo-12"));
    markSaved(lists, state, "nodash.mp3", true);
    markSaved(lists, state, "", true);
    QCOMPARE(lists[9].text(0), QString("la-ondo-12"));
    markSaved(lists, state, "esp-la-ondo-12.mp3", true);
    QCOMPARE(lists[9].text(0), QString("la-ondo-12*"));
}

void TestSavedFiles::markSavedTouchesFirstMatchOnly()
{
    BroadcastLists lists;
    SharedState state;
    state.listsMade = 1;
    lists[1].append("2013-03-01(金)", "a");
    lists[1].append("2013-03-01(金)", "b");
    markSaved(lists, state, "pola-2013-03-01.mp3", true);
    QCOMPARE(lists[1].texts(), (QStringList{"2013-03-01(金)*", "2013-03-01(金)"}));
}

void TestSavedFiles::markSavedMatchesSafeName()
{
    BroadcastLists lists;
    SharedState state;
    state.listsMade = 1;
    lists[1].append("x", "u");
    lists[12].append("ab/c", "u");
    markSaved(lists, state, "cxerizo-ab_c.mp3", true);
    QCOMPARE(lists[12].text(0), QString("ab/c*"));
}

void TestSavedFiles::remarkAllFollowsFolder()
{
    QTemporaryDir full;
    QTemporaryDir empty;
    touch(full.filePath("pola-2011-03-01.mp3"));
    touch(full.filePath("esp-la-ondo-12.mp3"));
    touch(full.filePath("cxri-elsendo_03.mp3"));
    BroadcastLists lists;
    SharedState state;
    state.listsMade = 1;
    lists[0].append("elsendo_0301", "u");
    lists[1].append("2011-03-01(火)", "u");
    lists[1].append("2011-03-02(水)*", "u");
    lists[9].append("la-ondo-12", "u");
    lists[9].append("alia#", "u");
    remarkAll(lists, state, full.path());
    QCOMPARE(lists[1].texts(), (QStringList{"2011-03-01(火)*", "2011-03-02(水)"}));
    QCOMPARE(lists[9].texts(), (QStringList{"la-ondo-12*", "alia#"}));
    QCOMPARE(lists[0].text(0), QString("elsendo_0301"));  // station 0 is never marked

    remarkAll(lists, state, empty.path());
    QCOMPARE(lists[1].texts(), (QStringList{"2011-03-01(火)", "2011-03-02(水)"}));
    QCOMPARE(lists[9].texts(), (QStringList{"la-ondo-12", "alia#"}));
}

QTEST_GUILESS_MAIN(TestSavedFiles)
#include "tst_saved_files.moc"
