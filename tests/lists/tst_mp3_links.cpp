// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/mp3_links.h"

#include <QTest>

using namespace tolvanir;

// Checks nextMp3Link, which takes a text and a position that it moves forward, and
// nameAfterLastSlash, which gives the part of a link after its last slash.
class TestMp3Links : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void successiveCalls_data();
    void successiveCalls();
    void restAfterLink();
    void nameAfterSlash_data();
    void nameAfterSlash();
};

// Each row: a page text and what the calls give, one after the other, as
// "link|name", until the text is consumed.
void TestMp3Links::successiveCalls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");

    // A link runs from just after the nearest double quote, apostrophe, equals sign or
    // greater-than before ".mp3" up to and including ".mp3". When no link is left, a call gives an
    // empty link and name.
    QTest::newRow("double quote then apostrophe")
        << "<a href=\"/audio/ep12.mp3\">12</a> <a href='/audio/ep11.mp3'>11</a>"
        << QStringList{"/audio/ep12.mp3|ep12.mp3", "/audio/ep11.mp3|ep11.mp3", "|"};
    QTest::newRow("no delimiter before") << "play: radio/x/ep1.mp3 now"
                                         << QStringList{"play: radio/x/ep1.mp3|ep1.mp3", "|"};
    // Nothing follows ".mp3", so one call consumes the whole text and no empty call is listed. The
    // link's only slash is its first character, so it gets no name.
    QTest::newRow("equals sign, slash at 1") << "src=/a.mp3" << QStringList{"/a.mp3|"};
    QTest::newRow("upper case only") << "<a href=\"/A.MP3\">" << QStringList{"|"};
    QTest::newRow("greater-than") << "<li>http://x.example/b/c.mp3</li>" << QStringList{"http://x.example/b/c.mp3|c.mp3", "|"};
    // The nearest delimiter wins: the "=" inside the query starts the link, not the quote before
    // "/get".
    QTest::newRow("query before .mp3") << "href=\"/get?f=x/ep.mp3\"" << QStringList{"x/ep.mp3|", "|"};
    // In the link, a last slash at 0-based index 4 yields a name, and one at index 3 does not.
    QTest::newRow("slash at position 5 counts") << "'abcd/e.mp3'" << QStringList{"abcd/e.mp3|e.mp3", "|"};
    QTest::newRow("slash at position 4 does not") << "'abc/e.mp3'" << QStringList{"abc/e.mp3|", "|"};
    QTest::newRow("delimiter right before") << "=.mp3" << QStringList{".mp3|"};
    QTest::newRow("empty text") << "" << QStringList{"|"};
}

void TestMp3Links::successiveCalls()
{
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    qsizetype pos = 0;
    for (const QString& expected : calls) {
        const Mp3Link got = nextMp3Link(text, pos);
        QCOMPARE(got.link + QLatin1Char('|') + got.name, expected);
    }
    // The last expected call must leave pos at the text's end.
    QCOMPARE(pos, text.size());
}

void TestMp3Links::restAfterLink()
{
    const QString text = "<a href=\"/audio/ep12.mp3\">12</a>";
    qsizetype pos = 0;
    nextMp3Link(text, pos);
    // pos stops right after ".mp3", so the closing quote and what follows are left for the next
    // call.
    QCOMPARE(text.mid(pos), QString("\">12</a>"));
}

void TestMp3Links::nameAfterSlash_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("minPosition");
    QTest::addColumn<QString>("name");
    // A name is given only when the last slash lies far enough in. Here it is at 0-based index 9
    // against a minimum of 4; in "ab/c.mp3" it is at index 2.
    QTest::newRow("esp podcast") << "/podkasto/elsendo-0412.mp3" << 4 << "elsendo-0412.mp3";
    QTest::newRow("slash too early") << "ab/c.mp3" << 4 << "";
    QTest::newRow("no slash") << "abc.mp3" << 4 << "";
    QTest::newRow("esret needs 10") << "http://a/x.mp3" << 10 << "";
    QTest::newRow("esret file") << "http://blog.example/files/2013/03/elsendo-0301.mp3" << 10 << "elsendo-0301.mp3";
}

void TestMp3Links::nameAfterSlash()
{
    QFETCH(QString, link);
    QFETCH(int, minPosition);
    QFETCH(QString, name);
    QCOMPARE(nameAfterLastSlash(link, minPosition), name);
}

QTEST_GUILESS_MAIN(TestMp3Links)
#include "tst_mp3_links.moc"
