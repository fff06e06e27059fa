#include "core/ini_file.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void missingFileGivesDefault();
    void unreadableFileGivesDefault();
    void writeCreatesFileAndSection();
    void writeReplacesKeyAndKeepsOtherLines();
    void writeKeepsCrlf();
    void writeAddsKeyToExistingSection();
    void numberWrittenWithBlankReadsBack();
    void longValueReadWhole();
};

void TestSettings::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mp3 with blank") << QByteArray("[TOLVANIR]\nmp3= 2\n") << "mp3" << "0" << "2";
    QTest::newRow("absent key") << QByteArray("[TOLVANIR]\nmp3= 2\n") << "mes" << "1" << "1";
    QTest::newRow("blanks around, inside kept") << QByteArray("[TOLVANIR]\nhozon=  /home/a b/radio  \n")
                                                << "hozon" << "x" << "/home/a b/radio";
    QTest::newRow("crlf file") << QByteArray("[TOLVANIR]\r\nmes= 2\r\nmp3= 1\r\n") << "mp3" << "0" << "1";
    QTest::newRow("case of names") << QByteArray("[tolvanir]\nMES=0\n") << "mes" << "1" << "0";
    QTest::newRow("other section ignored") << QByteArray("[OTHER]\nmp3=9\n[TOLVANIR]\nmp3=1\n") << "mp3" << "0"
                                           << "1";
    QTest::newRow("key outside section") << QByteArray("mp3=2\n[OTHER]\n") << "mp3" << "0" << "0";
    QTest::newRow("default trimmed") << QByteArray("") << "hozon" << " /x " << "/x";
    QTest::newRow("utf-8 value") << QByteArray("[TOLVANIR]\nhozon=/home/ラジオ\n") << "hozon" << "" << "/home/ラジオ";
    QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF[TOLVANIR]\nmes=2\n") << "mes" << "1" << "2";
}

void TestSettings::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    writeFile(path, file);
    QCOMPARE(Settings(path).iniRead(key, fallback), expected);
}

void TestSettings::missingFileGivesDefault()
{
    QTemporaryDir dir;
    Settings settings(dir.filePath("none/tolvanir.ini"));
    QCOMPARE(settings.iniRead("mp3", "0"), QString("0"));
    QCOMPARE(settings.iniRead("mes", "1"), QString("1"));
}

void TestSettings::unreadableFileGivesDefault()
{
    QTemporaryDir dir;
    // A folder where the file should be cannot be read as a file.
    QVERIFY(QDir(dir.path()).mkdir("tolvanir.ini"));
    Settings settings(dir.filePath("tolvanir.ini"));
    QCOMPARE(settings.iniRead("mes", "1"), QString("1"));
    settings.iniWrite("mes", " 2");  // silent failure
    QCOMPARE(settings.iniRead("mes", "1"), QString("1"));
}

void TestSettings::writeCreatesFileAndSection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config/tolvanir.ini");
    Settings settings(path);
    settings.iniWrite("mes", " 2");
    QCOMPARE(readFile(path), QByteArray("[TOLVANIR]\nmes= 2\n"));
}

void TestSettings::writeReplacesKeyAndKeepsOtherLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    writeFile(path, "; my notes\n[OTHER]\nmp3=keep\n\n[TOLVANIR]\nmp3= 0\nextra=yes\n\n[LAST]\na=b\n");
    Settings(path).iniWrite("mp3", " 2");
    QCOMPARE(readFile(path), QByteArray("; my notes\n[OTHER]\nmp3=keep\n\n[TOLVANIR]\nmp3= 2\nextra=yes\n\n[LAST]\na=b\n"));
}

void TestSettings::writeKeepsCrlf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    writeFile(path, "[TOLVANIR]\r\nmp3= 0\r\n");
    Settings(path).iniWrite("mp3", " 1");
    QCOMPARE(readFile(path), QByteArray("[TOLVANIR]\r\nmp3= 1\r\n"));
}

void TestSettings::writeAddsKeyToExistingSection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    writeFile(path, "[TOLVANIR]\nmp3= 1\n\n[OTHER]\nx=1\n");
    Settings(path).iniWrite("hozon", "/srv/radio");
    QCOMPARE(readFile(path), QByteArray("[TOLVANIR]\nmp3= 1\nhozon=/srv/radio\n\n[OTHER]\nx=1\n"));
}

void TestSettings::numberWrittenWithBlankReadsBack()
{
    QTemporaryDir dir;
    Settings settings(dir.filePath("tolvanir.ini"));
    settings.iniWrite("mp3", " 2");
    QVERIFY(readFile(settings.path()).contains("mp3= 2"));
    QCOMPARE(settings.iniRead("mp3", "0"), QString("2"));
}

void TestSettings::longValueReadWhole()
{
    QTemporaryDir dir;
    Settings settings(dir.filePath("tolvanir.ini"));
    const QString folder = "/home/listener/" + QString(120, QChar('r')) + "/elsendoj";
    settings.iniWrite("hozon", folder);
    QCOMPARE(settings.iniRead("hozon", ""), folder);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
