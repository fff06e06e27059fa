// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's procedures that need no window: settings menus, the
// free-space report, the F1 report, the guide and the latest-broadcast menu.
#include "core/text_numbers.h"
#include "playback/latest_broadcasts.h"
#include "support/fakes.h"
#include "ui/main/focus_report.h"
#include "ui/main/guide_texts.h"
#include "ui/main/settings_menus.h"

#include <QTest>

using namespace tolvanir;

// Tests the main window's text-building functions directly, with no window shown; each data row is
// one input traced to its expected Japanese text, and the tests share no state.
class TestMainWindowParts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freeSpaceReportTexts_data();
    void freeSpaceReportTexts();
    void focusReports_data();
    void focusReports();
    void focusReportsOfLeftOutStations_data();
    void focusReportsOfLeftOutStations();
    void dateListTagsAndTexts();
    void guideChaining_data();
    void guideChaining();
    void latestCaptions_data();
    void latestCaptions();
    void streamAddresses_data();
    void streamAddresses();
};

// The unit changes above 10000 MB: 10000 stays in megabytes, but 10001 is divided by 1024 to give
// 9.7666015625 gigabytes, written in full with no rounding and no thousands separators.
void TestMainWindowParts::freeSpaceReportTexts_data()
{
    QTest::addColumn<qlonglong>("megabytes");
    QTest::addColumn<QString>("tail");
    QTest::newRow("10000") << 10000LL << "空き容量は 10000 ﾒｶﾞﾊﾞｲﾄ";
    // A half-width space comes before ﾒｶﾞﾊﾞｲﾄ but a full-width space comes before ｷﾞｶﾞﾊﾞｲﾄ, so
    // these rows also check which space each unit uses.
    QTest::newRow("10001") << 10001LL << "空き容量は 9.7666015625　ｷﾞｶﾞﾊﾞｲﾄ";
    QTest::newRow("20480") << 20480LL << "空き容量は 20　ｷﾞｶﾞﾊﾞｲﾄ";
    QTest::newRow("0") << 0LL << "空き容量は 0 ﾒｶﾞﾊﾞｲﾄ";
    // 12345678 / 1024 = 12056 remainder 334, and 334 / 1024 = 0.326171875, giving 12056.326171875.
    QTest::newRow("large, no separators") << 12345678LL << "空き容量は 12056.326171875　ｷﾞｶﾞﾊﾞｲﾄ";
}

void TestMainWindowParts::freeSpaceReportTexts()
{
    QFETCH(qlonglong, megabytes);
    QFETCH(QString, tail);
    QCOMPARE(freeSpaceReport("/srv/radio", megabytes), "保存先は/srv/radio\r\n" + tail);
}

// A tag is a control name, then two spaces, then a station number. "list1" with no number falls
// back to station 0. Tags that match no known control report only their first word in lower case,
// with target Unchanged.
void TestMainWindowParts::focusReports_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("selectedOfStation2");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("station");
    // Station 2 is named Radio 3ZZZ. When the lookup returns a date, that date follows the name
    // after CR LF. When it returns nothing, the no-date sentence follows instead.
    QTest::newRow("date list with selection") << "list1  2" << 0 << "Radio 3ZZZ\r\n2013-03-01*" << int(FocusReport::DateList) << 2;
    QTest::newRow("date list without selection") << "list1  2" << -1 << "Radio 3ZZZ\r\n日付は選択されていません。 "
                                                 << int(FocusReport::DateList) << 2;
    QTest::newRow("file list tag without number") << "list1" << -1 << "中国国際放送\r\n日付は選択されていません。 "
                                                  << int(FocusReport::DateList) << 0;
    QTest::newRow("build button") << "commandL" << -1 << "フォーカスは日付作成ボタン　" << int(FocusReport::BuildButton) << 0;
    QTest::newRow("station button") << "commandC  4" << -1 << "フォーカスはバチカン放送のホームページ表示ボタン"
                                    << int(FocusReport::StationButton) << 4;
    QTest::newRow("url box") << "text1" << -1 << "フォーカスはURL表示テキストボックス　" << int(FocusReport::UrlBox) << 0;
    QTest::newRow("other tag") << "listDrive" << -1 << "listdrive" << int(FocusReport::Unchanged) << 0;
    // "Dir1 abc" keeps only the part before the blank, lower-cased to "dir1".
    QTest::newRow("other tag with blank") << "Dir1 abc" << -1 << "dir1" << int(FocusReport::Unchanged) << 0;
    QTest::newRow("empty") << "" << -1 << "" << int(FocusReport::Unchanged) << 0;
}

void TestMainWindowParts::focusReports()
{
    QFETCH(QString, tag);
    QFETCH(int, selectedOfStation2);
    QFETCH(QString, text);
    QFETCH(int, target);
    QFETCH(int, station);
    // The lookup returns a date only for station 2, and only when the row asks for a selection.
    // Every other station gets nullopt, so only station 2's text can contain a date.
    const FocusReport report = focusReport(tag, [&](int s) -> std::optional<QString> {
        if (s == 2 && selectedOfStation2 >= 0)
            return QString("2013-03-01*");
        return std::nullopt;
    });
    QCOMPARE(report.text, text);
    QCOMPARE(int(report.target), target);
    QCOMPARE(report.station, station);
}

// With station 5 left out: its list and button say why they are disabled,
// the others report as before.
void TestMainWindowParts::focusReportsOfLeftOutStations_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("target");
    // The left-out explanation comes from the code under test, so only its placement is checked:
    // after CR LF, following the station name or the button text.
    const QString why = stationLeftOutText();
    QTest::newRow("its date list") << "list1  5" << "キューバ放送\r\n" + why << int(FocusReport::DateList);
    QTest::newRow("its button") << "commandC  5" << "フォーカスはキューバ放送のホームページ表示ボタン\r\n" + why
                                << int(FocusReport::StationButton);
    QTest::newRow("another date list") << "list1  2" << "Radio 3ZZZ\r\n日付は選択されていません。 "
                                       << int(FocusReport::DateList);
    QTest::newRow("another button") << "commandC  4" << "フォーカスはバチカン放送のホームページ表示ボタン"
                                    << int(FocusReport::StationButton);
}

void TestMainWindowParts::focusReportsOfLeftOutStations()
{
    QFETCH(QString, tag);
    QFETCH(QString, text);
    QFETCH(int, target);
    StationChoice stations;
    // Only station 5 is marked not read. The other stations keep their usual report, which the
    // last two rows show.
    stations.setRead(5, false);
    const FocusReport report = focusReport(tag, [](int) -> std::optional<QString> { return std::nullopt; }, stations);
    QCOMPARE(report.text, text);
    QCOMPARE(int(report.target), target);
}

void TestMainWindowParts::dateListTagsAndTexts()
{
    // Date-list and button tags put exactly two spaces before the number, matching the tags that
    // focusReport parses.
    QCOMPARE(dateListTag(3), QString("list1  3"));
    QCOMPARE(dateListTag(12), QString("list1  12"));
    QCOMPARE(stationButtonTag(0), QString("commandC  0"));
    QCOMPARE(dateListFocusText(6), QString("ﾌｫｰｶｽはEsp Retradio"));
    QCOMPARE(dateListFocusText(10), QString("ﾌｫｰｶｽはRadio Aktiva"));
    QCOMPARE(dateListFocusText(7), QString("ﾌｫｰｶｽはRodio Verda"));
    // Index 14 gives only the prefix, so a station index with no known name adds nothing after it.
    QCOMPARE(dateListFocusText(14), QString("ﾌｫｰｶｽは"));
}

// Answers are consumed one per question. A yes moves to the next topic, and a no stops without any
// message. The last topic is shown as a plain message instead of a question.
void TestMainWindowParts::guideChaining_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("messages");
    // Starting at topic 0, seven yes answers pass topics 0 to 6 as questions. Topic 7 then comes
    // as the single message.
    QTest::newRow("yes through all eight") << 0 << QList<bool>{true, true, true, true, true, true, true} << 7 << 1;
    QTest::newRow("no after one") << 0 << QList<bool>{false} << 1 << 0;
    QTest::newRow("topic 7 alone") << 7 << QList<bool>{} << 0 << 1;
    // From topic 5, a yes shows topic 6 as a question and the no ends the guide there, so no
    // message follows.
    QTest::newRow("from 5, yes then no") << 5 << QList<bool>{true, false} << 2 << 0;
}

void TestMainWindowParts::guideChaining()
{
    QFETCH(int, first);
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(int, messages);
    test::RecordingDialogs dialogs;
    dialogs.answers = answers;
    showMainGuide(dialogs, first);
    QCOMPARE(dialogs.questions.size(), questions);
    QCOMPARE(dialogs.messages.size(), messages);
    for (int i = 0; i < dialogs.questions.size(); ++i) {
        // Question i belongs to topic first + i. It begins with that topic's heading and a line
        // break, and it ends with blank lines and the question asking whether to continue.
        QVERIFY(dialogs.questions[i].startsWith(mainGuideTopics()[first + i].heading + "\r\n"));
        QVERIFY(dialogs.questions[i].endsWith("\r\n\r\n\r\n続けますか"));
    }
    if (messages)
        QVERIFY(dialogs.messages.first().startsWith("視覚障害者用\r\n"));
}

// The broadcast day changes at 21:00. At 20:59:59 on 2011-03-02 the list still starts at
// 2011-03-01, and from 21:00:00 on 2011-03-01 it starts on that day. The list holds seven days
// going backwards, each with its weekday in brackets.
void TestMainWindowParts::latestCaptions_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("captions");
    const QStringList fromTuesday{"中国 2011-03-01(火)", "中国 2011-02-28(月)", "中国 2011-02-27(日)",
                                  "中国 2011-02-26(土)", "中国 2011-02-25(金)", "中国 2011-02-24(木)",
                                  "中国 2011-02-23(水)"};
    QTest::newRow("20:59:59 starts yesterday") << QDateTime(QDate(2011, 3, 2), QTime(20, 59, 59)) << fromTuesday;
    QTest::newRow("21:00:00 starts today") << QDateTime(QDate(2011, 3, 1), QTime(21, 0, 0)) << fromTuesday;
    // At 00:00:01 on 2011-03-02 it is still before 21:00, so the list starts the day before.
    QTest::newRow("just after midnight") << QDateTime(QDate(2011, 3, 2), QTime(0, 0, 1)) << fromTuesday;
}

void TestMainWindowParts::latestCaptions()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, captions);
    QCOMPARE(latestBroadcastCaptions(now), captions);
}

// The address is built from the date read out of the caption, not from the weekday in brackets.
// The row for 2004-03-09 marked (日) still gets the Tuesday address ending in 3064. Dates up to
// 2004-03-08 use the older host and path, and 2004-03-09 onwards use the newer form.
void TestMainWindowParts::streamAddresses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::newRow("newer form, Tuesday") << 1 << "中国 2004-03-09(火)"
                                         << "rtsp://new.example/spread/esperanto/2004/03/esperanto_3064_2004-03-09_19-00-00.rm";
    QTest::newRow("older form, Monday") << 2 << "中国 2004-03-08(月)"
                                        << "rtsp://10.0.0.1/spread/media/2004/03/Esperanto_Mon_2029_2004-03-08_19-00-00.rm";
    QTest::newRow("Sunday newer") << 3 << "中国 2013-03-03(日)"
                                  << "rtsp://new.example/spread/esperanto/2013/03/esperanto_3062_2013-03-03_19-00-00.rm";
    QTest::newRow("Sunday older") << 3 << "中国 2004-02-29(日)"
                                  << "rtsp://10.0.0.1/spread/media/2004/02/Esperanto_Sun_2028_2004-02-29_19-00-00.rm";
    QTest::newRow("Saturday newer") << 4 << "中国 2013-03-09(土)"
                                    << "rtsp://new.example/spread/esperanto/2013/03/esperanto_3068_2013-03-09_19-00-00.rm";
    QTest::newRow("Saturday older") << 4 << "中国 2004-03-06(土)"
                                    << "rtsp://10.0.0.1/spread/media/2004/03/Esperanto_Sat_2034_2004-03-06_19-00-00.rm";
    QTest::newRow("weekday name not read") << 5 << "中国 2004-03-09(日)"
                                           << "rtsp://new.example/spread/esperanto/2004/03/esperanto_3064_2004-03-09_19-00-00.rm";
    // When the caption has no readable date, the result is an empty address.
    QTest::newRow("unreadable date") << 6 << "中国 error" << "";
    // For 3ZZZ and the Vatican items the address is fixed by the item index and the configured
    // host. The Vatican 2 caption uses full-width brackets.
    QTest::newRow("3ZZZ") << 0 << "Radio 3ZZZ (月)" << "http://zzz.example//rmFiles/MON13.ram";
    QTest::newRow("Vatican 1") << 8 << "バチカン (水,木)" << "http://webcast.example/webcasting/esperanto_1_1.rm";
    QTest::newRow("Vatican 2") << 9 << "バチカン （日）" << "http://webcast.example/webcasting/esperanto_2_1.rm";
}

void TestMainWindowParts::streamAddresses()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    // The hosts are looked up by key, so the expected addresses carry these exact host names.
    NetworkConfig net;
    net.setHost("cri_stream", "new.example");
    net.setHost("cri_stream_old", "10.0.0.1");
    net.setHost("zzz", "zzz.example");
    net.setHost("vatican_webcast", "webcast.example");
    QCOMPARE(latestBroadcastAddress(net, index, caption), address);
}

QTEST_MAIN(TestMainWindowParts)
#include "tst_main_window_parts.moc"
