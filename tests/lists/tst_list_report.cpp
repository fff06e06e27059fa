// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/date_list.h"
#include "lists/list_report.h"

#include <QTest>

using namespace tolvanir;

// How an entry's text and address leave the program: the list mode's lines
// and the windows' lists.
class TestListReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fields_data();
    void fields();
    void forgedLineStaysOneLine();
    void windowsShowControlsAsSpaces();
};

void TestListReport::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "2013-03-01(金)" << "2013-03-01(金)";
    QTest::newRow("tab") << "a\tb" << "a\\tb";
    QTest::newRow("line breaks") << "a\r\nb" << "a\\r\\nb";
    QTest::newRow("backslash") << "C:\\radio\\" << "C:\\\\radio\\\\";
    QTest::newRow("written escape stays apart") << "\\n" << "\\\\n";
    QTest::newRow("other controls") << QString("a") + QChar(1) + QChar(0x1b) + QChar(0x7f) + "b"
                                    << "a\\x01\\x1b\\x7fb";
    QTest::newRow("c1 controls") << QString("a") + QChar(0x85) + QChar(0x9f) << "a\\x85\\x9f";
    QTest::newRow("nul") << QString("a") + QChar(0) << "a\\x00";
    QTest::newRow("no-break space kept") << QString("a") + QChar(0xa0) << QString("a") + QChar(0xa0);
}

void TestListReport::fields()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(escapedField(text), written);
    BroadcastLists lists;
    lists[9].append(text, text);
    QCOMPARE(listReport(lists), ("9\t0\t" + written + "\t" + written + "\n").toUtf8());
}

// A link holding a line break and tabs once printed a second line that
// looked like an entry of another station.
void TestListReport::forgedLineStaysOneLine()
{
    BroadcastLists lists;
    lists[9].append("elsendo", "http://esp.example/a\n3\t0\t2013-03-01\thttp://evil.example/x.mp3");
    lists[3].append("2013-02-24", "http://boanova.example/falamundo-2013-02-24.mp3");
    const QList<QByteArray> lines = listReport(lists).split('\n');
    QCOMPARE(lines.size(), 3);  // two lines and the empty rest after the last line feed
    QCOMPARE(lines[0], QByteArray("3\t0\t2013-02-24\thttp://boanova.example/falamundo-2013-02-24.mp3"));
    QCOMPARE(lines[1], QByteArray("9\t0\telsendo\thttp://esp.example/a\\n3\\t0\\t2013-03-01\\thttp://evil.example/x.mp3"));
    QCOMPARE(lines[1].count('\t'), 3);
}

void TestListReport::windowsShowControlsAsSpaces()
{
    DateList list(9, 10);
    const QString text = QString("la\tondo\r\n12") + QChar(0x85) + "*";
    list.append(text, "http://esp.example/x.mp3");
    const QModelIndex row = list.index(0);
    QCOMPARE(list.data(row, Qt::DisplayRole).toString(), QString("la ondo  12 *"));
    QCOMPARE(list.data(row, Qt::AccessibleTextRole).toString(), QString("la ondo  12 *"));
    QCOMPARE(list.shownText(0), QString("la ondo  12 *"));
    QCOMPARE(list.text(0), text);  // the entry itself is unchanged: names and markers use it
}

QTEST_GUILESS_MAIN(TestListReport)
#include "tst_list_report.moc"
