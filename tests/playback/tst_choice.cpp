// SPDX-License-Identifier: GPL-3.0-or-later
// What choosing an entry does, by its marker, the download mode and the work
// that runs.
#include "lists/date_list.h"
#include "playback/choice.h"

#include <QTest>

using namespace tolvanir;

// Checks chooseEntry on its own, as a table of its four inputs against the action it picks, with
// no lists, files or network involved.
class TestChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
};

// Rows show that station 0 always opens the address, whatever its marker, mode or work. A saved
// entry always opens its file, and an entry already downloading is always refused. Reserved
// entries download without playing unless work is running. Plain entries download to a temporary
// file in mode 1 and to their own name in mode 2, but are refused if work is running. Plain
// entries in mode 0 open the address even during work.
void TestChoice::table_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<Marker>("marker");
    QTest::addColumn<DownloadMode>("mode");
    QTest::addColumn<bool>("working");
    QTest::addColumn<ChoiceAction>("action");
    QTest::addColumn<bool>("toTemporaryFile");
    QTest::addColumn<bool>("play");
    using enum Marker;
    using enum DownloadMode;
    using enum ChoiceAction;
    QTest::newRow("station 0, saved, mode 2") << 0 << Saved << IndividualNames << false << OpenAddress << false << true;
    QTest::newRow("station 0, working") << 0 << None << TempFile << true << OpenAddress << false << true;
    QTest::newRow("reserved, mode 0") << 9 << Reserved << Open << false << Download << false << false;
    QTest::newRow("reserved, mode 1") << 9 << Reserved << TempFile << false << Download << false << false;
    QTest::newRow("reserved, working") << 9 << Reserved << IndividualNames << true << Refuse << false << true;
    QTest::newRow("saved, mode 0") << 9 << Saved << Open << false << OpenSavedFile << false << true;
    QTest::newRow("saved, working") << 9 << Saved << IndividualNames << true << OpenSavedFile << false << true;
    QTest::newRow("downloading") << 9 << Downloading << Open << false << Refuse << false << true;
    QTest::newRow("plain, mode 0") << 9 << None << Open << false << OpenAddress << false << true;
    QTest::newRow("plain, mode 0, working") << 9 << None << Open << true << OpenAddress << false << true;
    QTest::newRow("plain, mode 1") << 9 << None << TempFile << false << Download << true << true;
    QTest::newRow("plain, mode 1, working") << 9 << None << TempFile << true << Refuse << false << true;
    QTest::newRow("plain, mode 2") << 9 << None << IndividualNames << false << Download << false << true;
    QTest::newRow("plain, mode 2, working") << 9 << None << IndividualNames << true << Refuse << false << true;
}

void TestChoice::table()
{
    QFETCH(int, station);
    QFETCH(Marker, marker);
    QFETCH(DownloadMode, mode);
    QFETCH(bool, working);
    QFETCH(ChoiceAction, action);
    QFETCH(bool, toTemporaryFile);
    QFETCH(bool, play);
    // chooseEntry depends only on these four values, so each row is checked in isolation.
    const Choice choice = chooseEntry(station, marker, mode, working);
    QCOMPARE(choice.action, action);
    // The destination and play flags mean something only for a download, so for any other action
    // the table's values for them are not compared.
    if (action == ChoiceAction::Download) {
        QCOMPARE(choice.toTemporaryFile, toTemporaryFile);
        QCOMPARE(choice.play, play);
    }
}

QTEST_GUILESS_MAIN(TestChoice)
#include "tst_choice.moc"
