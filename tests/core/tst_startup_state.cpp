// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shared_state.h"
#include "core/startup.h"
#include "core/station_table.h"
#include "core/text_numbers.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

class TestStartupState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void downloadMode_data();
    void downloadMode();
    void modesFromSettingsFile();
    void defaultsWithoutFile();
    void mesComparedAsNumber_data();
    void mesComparedAsNumber();
    void tables();
    void numberTexts_data();
    void numberTexts();
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestStartupState::downloadMode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    QTest::newRow("leading blank") << " 2" << 2;
    QTest::newRow("above 2") << "5" << 1;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("number then text") << "2x" << 2;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestStartupState::downloadMode()
{
    QFETCH(QString, stored);
    QFETCH(int, mode);
    QCOMPARE(downloadModeFromText(stored), mode);
}

void TestStartupState::modesFromSettingsFile()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    env.context.settings.iniWrite("mp3", " 2");
    env.context.settings.iniWrite("mes", " 2");
    readStartupModes(env.context);
    QCOMPARE(env.context.state.mp3, 2);
    QCOMPARE(env.context.state.mes, QString("2"));
}

void TestStartupState::defaultsWithoutFile()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    readStartupModes(env.context);
    QCOMPARE(env.context.state.mp3, 0);
    QCOMPARE(env.context.state.mes, QString("1"));
    readDownloadFolder(env.context, dir.path());
    QCOMPARE(env.context.state.hozon, dir.path());
}

void TestStartupState::mesComparedAsNumber_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<double>("number");
    QTest::newRow("text 1") << "1" << 1.0;
    QTest::newRow("blank 2") << " 2" << 2.0;
    QTest::newRow("word") << "abc" << 0.0;
    QTest::newRow("1.0") << "1.0" << 1.0;
}

void TestStartupState::mesComparedAsNumber()
{
    QFETCH(QString, mes);
    QFETCH(double, number);
    SharedState state;
    state.mes = mes;
    QCOMPARE(state.mesNumber(), number);
}

void TestStartupState::tables()
{
    QCOMPARE(weekdayName(1), QString("日"));
    QCOMPARE(weekdayName(7), QString("土"));
    QCOMPARE(weekdayName(0), QString());
    QCOMPARE(weekdayName(8), QString());
    QCOMPARE(stationPrefix(0), QString());
    QCOMPARE(stationPrefix(12), QString("cxerizo-"));
    QCOMPARE(stationPrefix(13), QString("eduka-"));
    QCOMPARE(stationName(6), QString("Esp Retradio"));
    QCOMPARE(stationName(10), QString("Radio Altive"));
    QCOMPARE(stationName(14), QString());
    QCOMPARE(stationCapacity(0), 501);
    QCOMPARE(stationCapacity(6), 511);
    QCOMPARE(stationCapacity(13), 101);
}

void TestStartupState::numberTexts_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QString>("withBlank");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("0") << 0LL << " 0" << "0";
    QTest::newRow("2") << 2LL << " 2" << "2";
    QTest::newRow("12345") << 12345LL << " 12345" << "12,345";
    QTest::newRow("100000") << 100000LL << " 100000" << "100,000";
    QTest::newRow("1234567890") << 1234567890LL << " 1234567890" << "1,234,567,890";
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
    QTest::addColumn<qlonglong>("a");
    QTest::addColumn<qlonglong>("b");
    QTest::addColumn<qlonglong>("q");
    QTest::newRow("below half") << 1535LL << 1024LL << 1LL;
    QTest::newRow("half to even down") << 512LL << 1024LL << 0LL;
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
