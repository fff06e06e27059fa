#include "core/announce.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

class TestAnnounce : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void channel_data();
    void channel();
    void clipboardHoldsLastText();
};

void TestAnnounce::channel_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("box");
    QTest::newRow("0 none") << "0" << false << false;
    QTest::newRow("1 clipboard") << "1" << true << false;
    QTest::newRow("text with blank 1") << " 1" << true << false;
    QTest::newRow("2 message box") << "2" << false << true;
    QTest::newRow("5 none") << "5" << false << false;
    QTest::newRow("word none") << "abc" << false << false;
}

void TestAnnounce::channel()
{
    QFETCH(QString, mes);
    QFETCH(bool, clipboard);
    QFETCH(bool, box);
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    env.context.state.mes = mes;
    announce(env.context, "リスト作成開始");
    QCOMPARE(env.clipboard.texts, clipboard ? QStringList{"リスト作成開始"} : QStringList{});
    QCOMPARE(env.dialogs.messages, box ? QStringList{"リスト作成開始"} : QStringList{});
}

void TestAnnounce::clipboardHoldsLastText()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    env.context.state.mes = "1";
    announce(env.context, "ダウンロード開始");
    announce(env.context, "保存終了");
    QCOMPARE(env.clipboard.last(), QString("保存終了"));
}

QTEST_GUILESS_MAIN(TestAnnounce)
#include "tst_announce.moc"
