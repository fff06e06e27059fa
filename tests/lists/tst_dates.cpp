// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translations.h"
#include "lists/dates.h"

#include <QTest>

using namespace tolvanir;

// Lets Language values travel through QTest's data rows.
Q_DECLARE_METATYPE(tolvanir::Language)

class TestDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void weekdayNames();
    void weekday_data();
    void weekday();
    void moved_data();
    void moved();
    void shownInEachLanguage_data();
    void shownInEachLanguage();
    void otherTextsShownAsKept_data();
    void otherTextsShownAsKept();
};

void TestDates::weekdayNames()
{
    // Days are numbered from 1 for Sunday, 日, to 7 for Saturday, 土; any number outside 1 to 7
    // gives an empty name.
    QCOMPARE(weekdayName(1), QString("日"));
    QCOMPARE(weekdayName(7), QString("土"));
    QCOMPARE(weekdayName(0), QString());
    QCOMPARE(weekdayName(8), QString());
}

void TestDates::weekday_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    // withWeekday appends the Japanese weekday in brackets, or answers "error" for a date it
    // cannot read. Extra characters after a full date are dropped, slashes are kept as written,
    // and a short month or day is still read, while an impossible day such as 30 February fails.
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
    // addDays takes the count first; a text that is no date gives "--".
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

// The date lines as each language shows them; the lists keep (and the list
// report writes) the Japanese form whatever the language.
void TestDates::shownInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("weekday");
    QTest::newRow("ja") << Language::Japanese << "2025-04-12" << "2025-04-12(土)" << "土";
    QTest::newRow("eo") << Language::Esperanto << "2025-04-12" << "2025-04-12 (sab)" << "sab";
    QTest::newRow("en") << Language::English << "2025-04-12" << "2025-04-12 (Sat)" << "Sat";
    QTest::newRow("eo thursday") << Language::Esperanto << "2025-04-10" << "2025-04-10 (ĵaŭ)" << "ĵaŭ";
    QTest::newRow("en sunday") << Language::English << "2025-04-13" << "2025-04-13 (Sun)" << "Sun";
    QTest::newRow("eo short month") << Language::Esperanto << "2013-3-5" << "2013-3-5 (mar)" << "mar";
}

void TestDates::shownInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, date);
    QFETCH(QString, shown);
    QFETCH(QString, weekday);
    Translations translations;
    // Each row applies its own language before anything is shown.
    translations.apply(language);
    const QDate parsed = parseDate(date);
    QCOMPARE(shownWithWeekday(date), shown);
    QCOMPARE(shownDateLine(withWeekday(date)), shown);
    // Qt numbers Monday 1 to Sunday 7, and % 7 + 1 turns that into the Sunday-first numbering.
    // Saturday 12 April 2025 gives 6 % 7 + 1 = 7, which is 土 in Japanese and sab in Esperanto.
    QCOMPARE(weekdayName(parsed.dayOfWeek() % 7 + 1), weekday);
    // shownDate starts from a QDate, so its text can equal the typed one only when the date was
    // typed at its full ten characters.
    if (date.size() == 10)
        QCOMPARE(shownDate(parsed), shown);
    QVERIFY(withWeekday(date).endsWith(QLatin1Char(')')));
    // The kept form stays Japanese in every language: its last three characters are the bracketed
    // weekday, picked Sunday first from 日月火水木金土.
    QCOMPARE(withWeekday(date).right(3), QString(u'(') + QStringView(u"日月火水木金土")[parsed.dayOfWeek() % 7] + u')');
}

// shownDateLine rewrites only a date followed by its own weekday. Anything else comes back
// unchanged, such as 12 April 2025 marked 日 even though it is a Saturday.
void TestDates::otherTextsShownAsKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("another weekday") << "2025-04-12(日)";
    QTest::newRow("a date alone") << "2025-04-12";
    QTest::newRow("a name") << "falamundo(土)";
    QTest::newRow("not a date") << "error";
    QTest::newRow("more after the date") << "2025-04-12 x(土)";
    QTest::newRow("empty") << "";
}

void TestDates::otherTextsShownAsKept()
{
    QFETCH(QString, text);
    // Each language of kLanguages is applied in turn, and the text must come back unchanged in
    // every one.
    for (const Language language : kLanguages) {
        Translations translations;
        translations.apply(language);
        QCOMPARE(shownDateLine(text), text);
    }
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
