// SPDX-License-Identifier: GPL-3.0-or-later
// Reservations through the controller: S and Space in a date list, and the
// reserve button.
#include "support/playback_harness.h"

#include <QTest>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;

class TestReservations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void markThenUnmarkRestores();
    void reserveButton_data();
    void reserveButton();
};

// Markers sit at the end of the text: "#" reserved, "*" saved, "@" downloading. S adds "#" only to
// unmarked, non-empty text. Space removes only a trailing "#". Station 0 never changes, and blanks
// are kept as they are.
void TestReservations::keys_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reserve");  // S; otherwise Space
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("announced");
    QTest::newRow("S reserves") << 3 << "2013-02-24" << true << "2013-02-24#" << "#マークを付けました";
    QTest::newRow("S on saved") << 3 << "x*" << true << "x*" << "";
    QTest::newRow("S on downloading") << 3 << "x@" << true << "x@" << "";
    QTest::newRow("S on reserved") << 3 << "x#" << true << "x#" << "";
    QTest::newRow("S on empty text") << 3 << "" << true << "" << "";
    QTest::newRow("S keeps blanks") << 3 << " x " << true << " x #" << "#マークを付けました";
    QTest::newRow("S on station 0") << 0 << "x" << true << "x" << "";
    QTest::newRow("Space unreserves") << 5 << "2013-02-10#" << false << "2013-02-10" << "#マークを消しました";
    QTest::newRow("Space on plain") << 5 << "2013-02-10" << false << "2013-02-10" << "";
    QTest::newRow("Space on saved") << 5 << "2013-02-10*" << false << "2013-02-10*" << "";
    QTest::newRow("Space on station 0") << 0 << "x#" << false << "x#" << "";
}

void TestReservations::keys()
{
    QFETCH(int, station);
    QFETCH(QString, text);
    QFETCH(bool, reserve);
    QFETCH(QString, after);
    QFETCH(QString, announced);
    PlaybackHarness h;
    h.add(station, text, h.url("/a.mp3"));
    if (reserve)
        h.broadcasts.reserve(station, 0);
    else
        h.broadcasts.unreserve(station, 0);
    QCOMPARE(h.lists[station].text(0), after);
    // Exactly one announcement when the text changed, none otherwise.
    QCOMPARE(h.env.clipboard.texts, announced.isEmpty() ? QStringList{} : QStringList{announced});
}

void TestReservations::markThenUnmarkRestores()
{
    PlaybackHarness h;
    h.add(9, " la ondo ", h.url("/a.mp3"));
    h.broadcasts.reserve(9, 0);
    h.broadcasts.unreserve(9, 0);
    // Reserving then unreserving gives back the text byte for byte, trailing blank included.
    QCOMPARE(h.lists[9].text(0), QString(" la ondo "));
}

void TestReservations::reserveButton_data()
{
    QTest::addColumn<int>("lastListStation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("focused");
    QTest::newRow("plain entry") << 3 << "2013-02-24" << true << "2013-02-24#" << 3;
    // Unlike the S key, the button trims blanks before adding "#".
    QTest::newRow("blanks trimmed") << 3 << "  2013-02-24 " << true << "2013-02-24#" << 3;
    // An entry holds one marker: a reservation cannot stand beside its "@".
    QTest::newRow("downloading refused") << 3 << "x@" << true << "x@" << 3;
    QTest::newRow("saved refused") << 3 << "x*" << true << "x*" << 3;
    QTest::newRow("reserved refused") << 3 << "x#" << true << "x#" << 3;
    QTest::newRow("no selection") << 3 << "x" << false << "x" << 3;
    QTest::newRow("station 0") << 0 << "x" << true << "x" << 0;
    // -1 means no list had the focus; the entry then goes on station 0.
    QTest::newRow("no list had the focus") << -1 << "x" << true << "x" << 0;
}

void TestReservations::reserveButton()
{
    QFETCH(int, lastListStation);
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(QString, after);
    QFETCH(int, focused);
    PlaybackHarness h;
    // A negative station becomes 0, so the entry still has a list to live in.
    const int station = lastListStation > 0 ? lastListStation : 0;
    h.add(station, text, h.url("/a.mp3"));
    // The button acts only on a selected entry.
    if (selected)
        h.window.selectEntry(station, 0);
    h.broadcasts.reserveFromButton(lastListStation);
    QCOMPARE(h.lists[station].text(0), after);
    // Focus goes back to the list that had it, or to 0 when none did.
    QCOMPARE(h.window.focused, QList<int>{focused});
    // "予約しました" is told only when the entry newly gained "#".
    QCOMPARE(h.env.clipboard.texts.contains("予約しました"), after != text && after.endsWith('#'));
}

QTEST_GUILESS_MAIN(TestReservations)
#include "tst_reservations.moc"
