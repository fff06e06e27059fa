// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_numbers.h"

#include <QTest>

using namespace tolvanir;

class TestStartupState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows for numberText and groupThousands, checked together on the same value.
    void numberTexts_data();
    void numberTexts();
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestStartupState::numberTexts_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QString>("withBlank");
    QTest::addColumn<QString>("grouped");
    // numberText puts a blank before a number that is not negative, so zero becomes " 0" and 12345
    // becomes " 12345", with no grouping.
    QTest::newRow("0") << 0LL << " 0" << "0";
    QTest::newRow("2") << 2LL << " 2" << "2";
    // groupThousands puts a comma every three digits from the right: 12345 splits as 12 and 345,
    // and 1234567890 as 1, 234, 567, 890.
    QTest::newRow("12345") << 12345LL << " 12345" << "12,345";
    QTest::newRow("100000") << 100000LL << " 100000" << "100,000";
    QTest::newRow("1234567890") << 1234567890LL << " 1234567890" << "1,234,567,890";
    // A negative value gets no blank: the minus sign takes its place, so both forms read "-1".
    QTest::newRow("-1") << -1LL << "-1" << "-1";
}

void TestStartupState::numberTexts()
{
    QFETCH(qlonglong, value);
    QFETCH(QString, withBlank);
    QFETCH(QString, grouped);
    QCOMPARE(numberText(value), withBlank);
    QCOMPARE(groupThousands(value), grouped);
}

void TestStartupState::roundHalfEven_data()
{
    // Rows for divideRoundHalfEven: q is a / b rounded to the nearest whole number, with an exact
    // half going to the even neighbour.
    QTest::addColumn<qlonglong>("a");
    QTest::addColumn<qlonglong>("b");
    QTest::addColumn<qlonglong>("q");
    // 1535 / 1024 is about 1.499, just under the half, so it rounds down to 1.
    QTest::newRow("below half") << 1535LL << 1024LL << 1LL;
    // 512 / 1024 is exactly 0.5; 0 is even, so it rounds down.
    QTest::newRow("half to even down") << 512LL << 1024LL << 0LL;
    // 1536 / 1024 is exactly 1.5; 2 is even, so it rounds up.
    QTest::newRow("half to even up") << 1536LL << 1024LL << 2LL;
    QTest::newRow("above half") << 1537LL << 1024LL << 2LL;
    QTest::newRow("exact") << 2048LL << 1024LL << 2LL;
    QTest::newRow("zero") << 0LL << 1024LL << 0LL;
}

void TestStartupState::roundHalfEven()
{
    QFETCH(qlonglong, a);
    QFETCH(qlonglong, b);
    QFETCH(qlonglong, q);
    QCOMPARE(divideRoundHalfEven(a, b), q);
}

QTEST_GUILESS_MAIN(TestStartupState)
#include "tst_startup_state.moc"
