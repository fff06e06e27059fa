// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/reservations.h"
#include "playback_harness.h"

#include <QTest>

using namespace tolvanir;
using tolvanir::test::PlaybackHarness;

// Qt Test runs each private slot as one test; a slot with the _data suffix fills a table, and its
// namesake reads that table with QFETCH, once for each row.
class TestReservations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void markThenUnmarkRestores();
    void noSelectionDoesNothing();
    void reserveButton_data();
    void reserveButton();
    void shiftArrowsWorkAsButton();
};

void TestReservations::keys_data()
{
    // Each row adds one entry with this text to list station and selects it, then presses key with
    // modifiers. It checks the return value, the text afterwards and the announcements; an empty
    // announced means no announcement at all.
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("announced");
    // Held as int because a row's values must have exactly the column's type, and Qt::NoModifier
    // is an enum value, not an int.
    const int none = Qt::NoModifier;
    QTest::newRow("S reserves") << 3 << "2013-02-24" << int(Qt::Key_S) << none << true << "2013-02-24#" << "#マークを付けました";
    QTest::newRow("Shift+S reserves") << 3 << "x" << int(Qt::Key_S) << int(Qt::ShiftModifier) << true << "x#"
                                      << "#マークを付けました";
    // An entry already ending in '*', '@' or '#' is left as it is and nothing is announced, yet
    // the key still counts as handled; the button, by contrast, adds '#' after '@'.
    QTest::newRow("S on saved") << 3 << "x*" << int(Qt::Key_S) << none << true << "x*" << "";
    QTest::newRow("S on downloading") << 3 << "x@" << int(Qt::Key_S) << none << true << "x@" << "";
    QTest::newRow("S on reserved") << 3 << "x#" << int(Qt::Key_S) << none << true << "x#" << "";
    QTest::newRow("S on empty text") << 3 << "" << int(Qt::Key_S) << none << true << "" << "";
    // The key keeps surrounding blanks and appends after them, where the button trims them.
    QTest::newRow("S keeps blanks") << 3 << " x " << int(Qt::Key_S) << none << true << " x #" << "#マークを付けました";
    // On station 0 the key is taken but does nothing.
    QTest::newRow("S on station 0") << 0 << "x" << int(Qt::Key_S) << none << true << "x" << "";
    // Returning false leaves the key to whatever handles it next.
    QTest::newRow("Alt+S is the menu's") << 3 << "x" << int(Qt::Key_S) << int(Qt::AltModifier) << false << "x" << "";
    QTest::newRow("Ctrl+S") << 3 << "x" << int(Qt::Key_S) << int(Qt::ControlModifier) << false << "x" << "";
    // Space removes a trailing '#' and announces it; on text without one it does nothing but is
    // still handled.
    QTest::newRow("Space unreserves") << 5 << "2013-02-10#" << int(Qt::Key_Space) << none << true << "2013-02-10"
                                      << "#マークを消しました";
    QTest::newRow("Space on plain") << 5 << "2013-02-10" << int(Qt::Key_Space) << none << true << "2013-02-10" << "";
    QTest::newRow("Space on station 0") << 0 << "x#" << int(Qt::Key_Space) << none << true << "x#" << "";
    QTest::newRow("arrow alone is the list's") << 3 << "x" << int(Qt::Key_Down) << none << false << "x" << "";
    QTest::newRow("other letter") << 3 << "x" << int(Qt::Key_A) << none << false << "x" << "";
}

void TestReservations::keys()
{
    QFETCH(int, station);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, handled);
    QFETCH(QString, after);
    QFETCH(QString, announced);
    PlaybackHarness h;
    h.add(station, text, h.url("/a.mp3"));
    h.window.selectEntry(station, 0);
    // handleDateListKey reports whether it consumed the key; that result is compared with handled.
    QCOMPARE(handleDateListKey(h.env.context, h.lists, h.window, station, key, Qt::KeyboardModifiers(modifiers), -1),
             handled);
    QCOMPARE(h.lists[station].text(0), after);
    // Each announcement lands in the clipboard's list, so at most one text is expected for one
    // keypress.
    QCOMPARE(h.env.clipboard.texts, announced.isEmpty() ? QStringList{} : QStringList{announced});
}

// S then Space must give back the text exactly, blanks included: " la ondo " becomes " la ondo #"
// and then " la ondo " again.
void TestReservations::markThenUnmarkRestores()
{
    PlaybackHarness h;
    h.add(9, " la ondo ", h.url("/a.mp3"));
    h.window.selectEntry(9, 0);
    handleDateListKey(h.env.context, h.lists, h.window, 9, Qt::Key_S, Qt::NoModifier, 9);
    handleDateListKey(h.env.context, h.lists, h.window, 9, Qt::Key_Space, Qt::NoModifier, 9);
    QCOMPARE(h.lists[9].text(0), QString(" la ondo "));
}

void TestReservations::noSelectionDoesNothing()
{
    PlaybackHarness h;
    h.add(9, "ondo", h.url("/a.mp3"));
    // With nothing selected, none of S, Space and Return may change the text, announce, open a
    // file or send a request to the server.
    for (int key : {int(Qt::Key_S), int(Qt::Key_Space), int(Qt::Key_Return)})
        handleDateListKey(h.env.context, h.lists, h.window, 9, key, Qt::NoModifier, 9);
    QCOMPARE(h.lists[9].text(0), QString("ondo"));
    QVERIFY(h.env.clipboard.texts.isEmpty());
    QVERIFY(h.env.opener.opened.isEmpty());
    QVERIFY(h.server.requests().isEmpty());
}

void TestReservations::reserveButton_data()
{
    // lastListStation is what reserveFromButton is given; focused is the one station the window
    // must have been asked to focus afterwards.
    QTest::addColumn<int>("lastListStation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("focused");
    QTest::newRow("plain entry") << 3 << "2013-02-24" << true << "2013-02-24#" << 3;
    // The button trims blanks before appending '#': "  2013-02-24 " becomes "2013-02-24#".
    QTest::newRow("blanks trimmed") << 3 << "  2013-02-24 " << true << "2013-02-24#" << 3;
    QTest::newRow("downloading gets # after @") << 3 << "x@" << true << "x@#" << 3;
    QTest::newRow("saved refused") << 3 << "x*" << true << "x*" << 3;
    QTest::newRow("reserved refused") << 3 << "x#" << true << "x#" << 3;
    QTest::newRow("no selection") << 3 << "x" << false << "x" << 3;
    // Station 0 and a negative station both leave the entry alone and send focus to list 0.
    QTest::newRow("station 0") << 0 << "x" << true << "x" << 0;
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
    // A negative lastListStation has no list of its own, so the entry goes into list 0.
    const int station = lastListStation > 0 ? lastListStation : 0;
    h.add(station, text, h.url("/a.mp3"));
    if (selected)
        h.window.selectEntry(station, 0);
    reserveFromButton(h.env.context, h.lists, h.window, lastListStation);
    QCOMPARE(h.lists[station].text(0), after);
    // Focus is requested exactly once: to lastListStation when it is positive, otherwise to 0.
    QCOMPARE(h.window.focused, QList<int>{focused});
    // The announcement is expected only when the text changed and now ends in '#', as "x@" to
    // "x@#"; refused rows such as "x#" announce nothing.
    QCOMPARE(h.env.clipboard.texts.contains("予約しました"), after != text && after.endsWith('#'));
}

// Shift with Ctrl and an arrow is not taken. Shift with Right alone acts as the button: it appends
// '#', and its last announcement is the button's text, not the one S gives.
void TestReservations::shiftArrowsWorkAsButton()
{
    PlaybackHarness h;
    h.add(4, "2013-02-27(水)", h.url("/a.mp3"));
    h.window.selectEntry(4, 0);
    QVERIFY(!handleDateListKey(h.env.context, h.lists, h.window, 4, Qt::Key_Left,
                               Qt::ShiftModifier | Qt::ControlModifier, 4));
    QCOMPARE(h.lists[4].text(0), QString("2013-02-27(水)"));
    QVERIFY(handleDateListKey(h.env.context, h.lists, h.window, 4, Qt::Key_Right, Qt::ShiftModifier, 4));
    QCOMPARE(h.lists[4].text(0), QString("2013-02-27(水)#"));
    QCOMPARE(h.env.clipboard.last(), QString("予約しました"));
}

// Builds a main that runs these tests under a QCoreApplication; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestReservations)
#include "tst_reservations.moc"
