// SPDX-License-Identifier: GPL-3.0-or-later
// The stations the list building run reads, as the settings file keeps them,
// and the names the failure texts give the stations.
#include "core/settings.h"
#include "core/translations.h"
#include "lists/page_failures.h"
#include "lists/station_choice.h"
#include "lists/station_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

Q_DECLARE_METATYPE(tolvanir::Language)

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so an unreadable file never
// compares equal to non-empty expected bytes.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's contents; if opening fails, QVERIFY records the failure and returns from
// this helper only, and the calling test keeps running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

class TestStationChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedText_data();
    void storedText();
    void written();
    void unreadableFile();
    void menuNames_data();
    void menuNames();
    void textsInEachLanguage_data();
    void textsInEachLanguage();
};

// The stored value: the stations left out. Anything else than numbers 0 to
// 13 separated by commas reads as every station.
void TestStationChoice::storedText_data()
{
    // Each row gives the stored text, the stations it leaves out in ascending order, and the text
    // written back. The written-back text is normalised: sorted, duplicates and blanks dropped,
    // leading zeros gone. For example "9,5" reads as {5, 9} and is written back as "5,9".
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<QString>("writtenBack");
    QTest::newRow("empty: every station") << "" << QList<int>{} << "";
    QTest::newRow("one") << "5" << QList<int>{5} << "5";
    QTest::newRow("two, in any order") << "9,5" << QList<int>{5, 9} << "5,9";
    QTest::newRow("blanks around") << " 0 , 13 " << QList<int>{0, 13} << "0,13";
    QTest::newRow("twice the same") << "7,7" << QList<int>{7} << "7";
    QTest::newRow("a leading zero") << "05" << QList<int>{5} << "5";
    QTest::newRow("all fourteen") << "0,1,2,3,4,5,6,7,8,9,10,11,12,13"
                                  << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}
                                  << "0,1,2,3,4,5,6,7,8,9,10,11,12,13";
    // One bad part spoils the whole value: "5,14" does not keep station 5, it reads as every
    // station and writes back as an empty text.
    QTest::newRow("unreadable: 14") << "5,14" << QList<int>{} << "";
    QTest::newRow("unreadable: negative") << "-1" << QList<int>{} << "";
    QTest::newRow("unreadable: a word") << "kubo" << QList<int>{} << "";
    QTest::newRow("unreadable: an empty part") << "5,,7" << QList<int>{} << "";
    QTest::newRow("unreadable: a fraction") << "5.0" << QList<int>{} << "";
    // A number beyond the range of int also reads as every station, so parsing may not wrap it
    // around into 0 to 13.
    QTest::newRow("unreadable: huge") << "99999999999999999999" << QList<int>{} << "";
    // Only ASCII digits count; a full-width digit is refused even though it is a digit character.
    QTest::newRow("unreadable: full-width digits") << "５" << QList<int>{} << "";
}

void TestStationChoice::storedText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, leftOut);
    QFETCH(QString, writtenBack);
    const StationChoice choice = StationChoice::fromText(text);
    QCOMPARE(choice.leftOut(), leftOut);
    // readsAll holds exactly when nothing is left out, so the empty rows and the unreadable rows
    // both read every station.
    QCOMPARE(choice.readsAll(), leftOut.isEmpty());
    // Checks every index from 0 to kStationCount - 1 against the expected list. The two checks
    // after the loop show that -1 and 14 are never read, even when nothing is left out.
    for (int station = 0; station < kStationCount; ++station)
        QCOMPARE(choice.isRead(station), !leftOut.contains(station));
    QVERIFY(!choice.isRead(-1));
    QVERIFY(!choice.isRead(14));
    QCOMPARE(choice.text(), writtenBack);
}

// Written under its own key; every other byte of the file stays, line ends
// and the keys' own blanks included. A missing key reads as every station.
void TestStationChoice::written()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    // The file has CRLF line ends, blanks after '=', a comment line, and a second section with its
    // own skip_stations key. The checks below show that only the program's section is written, and
    // every other byte stays as it was.
    const QByteArray before = "; kept\r\n[TOLVANIR]\r\nmp3= 2\r\nmes= 1\r\nhozon=/srv/radio\r\n\r\n[other]\r\nskip_stations=3\r\n";
    writeFile(path, before);
    Settings settings(path);
    // The choice reads every station even though [other] holds skip_stations=3, so a key in
    // another section is not read.
    QVERIFY(readStationChoice(settings).readsAll());
    // A default StationChoice reads every station. Leaving out 12 and then 2 still reads back as
    // {2, 12} and is stored as "2,12".
    StationChoice choice;
    choice.setRead(12, false);
    choice.setRead(2, false);
    writeStationChoice(settings, choice);
    QCOMPARE(readStationChoice(settings).leftOut(), (QList<int>{2, 12}));
    const QByteArray after = readFile(path);
    QByteArray withoutKey = after;
    // Removing exactly the added line must give back the original bytes. So the key goes in as one
    // line ending in CRLF, and nothing else is reformatted.
    withoutKey.replace("skip_stations=2,12\r\n", "");
    QCOMPARE(withoutKey, before);
    // The key lands before "[other]", that is inside the first section rather than at the end of
    // the file.
    QVERIFY(after.indexOf("skip_stations=2,12") < after.indexOf("[other]"));

    // Writing the default choice keeps the line with an empty value instead of deleting it. The
    // file then differs from the earlier one only in that value.
    writeStationChoice(settings, StationChoice());
    QVERIFY(readStationChoice(settings).readsAll());
    QCOMPARE(readFile(path), QByteArray(after).replace("skip_stations=2,12", "skip_stations="));
}

// A settings file that cannot be read: every station, and nothing written.
void TestStationChoice::unreadableFile()
{
    QTemporaryDir dir;
    // A folder stands at the settings path, so the path can be neither read nor written as a file.
    QVERIFY(QDir(dir.path()).mkdir("tolvanir.ini"));
    Settings settings(dir.filePath("tolvanir.ini"));
    QVERIFY(readStationChoice(settings).readsAll());
    StationChoice choice;
    choice.setRead(5, false);
    // The failed write passes quietly: the choice still reads as every station, and the folder is
    // not replaced by a file.
    writeStationChoice(settings, choice);
    QVERIFY(readStationChoice(settings).readsAll());
    QVERIFY(QFileInfo(dir.filePath("tolvanir.ini")).isDir());
}

// The failure texts name a station as its focus-menu item does, without
// its access key.
void TestStationChoice::menuNames_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "中国国際放送";
    QTest::newRow("3: two letters") << 3 << "Radio Boa Nova";
    QTest::newRow("5") << 5 << "ｷｭｰﾊﾞ放送";
    QTest::newRow("6") << 6 << "Esp, Retradio";
    QTest::newRow("9: written with $") << 9 << "Radio Esperanto";
    QTest::newRow("11") << 11 << "Vocxoj el Jaoanio";
    QTest::newRow("13") << 13 << "Radio Cxerizo Eduka";
    // Index 14 is one past the last station and gives an empty name.
    QTest::newRow("outside") << 14 << "";
}

void TestStationChoice::menuNames()
{
    QFETCH(int, station);
    QFETCH(QString, name);
    // No translation is applied here, so station 5 gives the same name as the Japanese row of
    // textsInEachLanguage.
    QCOMPARE(stationMenuName(station), name);
}

// What is said of a station and of the stations no page came from, made
// of the names in the language on.
void TestStationChoice::textsInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("notRead");
    QTest::addColumn<QString>("unreached");
    // Each row fixes station 5's menu name and the texts for reading and not reading it, both
    // built on that name. It also fixes the notice listing stations 5 and 10, whose names appear
    // in the order they are given.
    QTest::newRow("ja") << Language::Japanese << "ｷｭｰﾊﾞ放送" << "ｷｭｰﾊﾞ放送を読み込みます" << "ｷｭｰﾊﾞ放送は読み込みません"
                        << "ページを一つも読み込めなかった放送局：ｷｭｰﾊﾞ放送、Radio Aktiva。"
                           "設定の「放送局の選択」で外すことができます。";
    QTest::newRow("eo") << Language::Esperanto << "Radio Havano Kubo" << "Radio Havano Kubo estos legata"
                        << "Radio Havano Kubo ne estos legata"
                        << "Stacioj, el kiuj neniu paĝo legiĝis: Radio Havano Kubo, Radio Aktiva. "
                           "Vi povas malŝalti ilin en Agordoj, Elekto de stacioj.";
    QTest::newRow("en") << Language::English << "Radio Havana Cuba" << "Radio Havana Cuba will be read"
                        << "Radio Havana Cuba will not be read"
                        << "Stations none of whose pages could be read: Radio Havana Cuba, Radio Aktiva. "
                           "You can leave them out in Settings, Stations.";
}

void TestStationChoice::textsInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, menuName);
    QFETCH(QString, read);
    QFETCH(QString, notRead);
    QFETCH(QString, unreached);
    // The language is applied before any text is asked for, so every text below comes from that
    // language's names.
    Translations translations;
    translations.apply(language);
    QCOMPARE(stationMenuName(5), menuName);
    QCOMPARE(stationChoiceText(5, true), read);
    QCOMPARE(stationChoiceText(5, false), notRead);
    QCOMPARE(unreachedStationsText({5, 10}), unreached);
}

QTEST_GUILESS_MAIN(TestStationChoice)
#include "tst_station_choice.moc"
