// SPDX-License-Identifier: GPL-3.0-or-later
// Which keys of a date list mean something there, and what.
#include "ui/main/date_list_keys.h"

#include <QTest>

using namespace tolvanir;

class TestDateListKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
};

void TestDateListKeys::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<DateListKey>("meaning");
    // The modifiers column holds plain ints so a row can combine flags; keys() turns them back
    // into Qt::KeyboardModifiers before the call.
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << DateListKey::Choose;
    // The keypad's Enter comes as Key_Enter with KeypadModifier set, and it must choose just as
    // Return does.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << DateListKey::Choose;
    QTest::newRow("S") << int(Qt::Key_S) << none << DateListKey::Reserve;
    QTest::newRow("Shift+S") << int(Qt::Key_S) << shift << DateListKey::Reserve;
    // S means Reserve only with Shift or with no modifier; Alt or Ctrl turns it into Other.
    QTest::newRow("Alt+S is the menu's") << int(Qt::Key_S) << int(Qt::AltModifier) << DateListKey::Other;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << DateListKey::Other;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << DateListKey::Unreserve;
    // Space unreserves only when it is pressed bare.
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << shift << DateListKey::Other;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << DateListKey::ReserveButton;
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << DateListKey::ReserveButton;
    // Shift with Left or Right means the reserve button only while Shift is the sole modifier;
    // adding Ctrl gives Other.
    QTest::newRow("Ctrl+Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                     << DateListKey::Other;
    // Plain arrows give Other, so the list view moves its own selection with them.
    QTest::newRow("arrow alone is the list's") << int(Qt::Key_Down) << none << DateListKey::Other;
    QTest::newRow("Left alone") << int(Qt::Key_Left) << none << DateListKey::Other;
    QTest::newRow("other letter") << int(Qt::Key_A) << none << DateListKey::Other;
}

void TestDateListKeys::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(DateListKey, meaning);
    QCOMPARE(dateListKey(key, Qt::KeyboardModifiers(modifiers)), meaning);
}

QTEST_GUILESS_MAIN(TestDateListKeys)
#include "tst_date_list_keys.moc"
