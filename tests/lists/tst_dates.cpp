// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/dates.h"

#include <QTest>

using namespace tolvanir;

class TestDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void weekdayNames();
    void weekday_data();
    void weekday();
    void moved_data();
    void moved();
};

void TestDates::weekdayNames()
{
    QCOMPARE(weekdayName(1), QString("日"));
    QCOMPARE(weekdayName(7), QString("土"));
    QCOMPARE(weekdayName(0), QString());
    QCOMPARE(weekdayName(8), QString());
}

void TestDates::weekday_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tuesday") << "2011-03-01" << "2011-03-01(火)";
    QTest::newRow("sunday") << "2013-03-03" << "2013-03-03(日)";
    QTest::newRow("saturday") << "2013-03-09" << "2013-03-09(土)";
    QTest::newRow("only ten characters used") << "2011-03-01*" << "2011-03-01(火)";
    QTest::newRow("slashes") << "2013/03/12" << "2013/03/12(火)";
    QTest::newRow("not a date") << "abc" << "error";
    QTest::newRow("empty") << "" << "error";
    QTest::newRow("february 30") << "2013-02-30" << "error";
    QTest::newRow("short month") << "2013-3-5" << "2013-3-5(火)";
    QTest::newRow("rebuilt from letters") << "20ab-cd-ef" << "error";
}

void TestDates::weekday()
{
    QFETCH(QString, date);
    QFETCH(QString, expected);
    QCOMPARE(withWeekday(date), expected);
}

void TestDates::moved_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("back into february") << -1 << "2011-03-01" << "2011-02-28";
    QTest::newRow("leap day") << -1 << "2012-03-01" << "2012-02-29";
    QTest::newRow("new year") << 1 << "2010-12-31" << "2011-01-01";
    QTest::newRow("a week back") << -7 << "2013-03-12" << "2013-03-05";
    QTest::newRow("not a date") << -1 << "error" << "--";
}

void TestDates::moved()
{
    QFETCH(int, days);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    QCOMPARE(addDays(days, date), expected);
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
