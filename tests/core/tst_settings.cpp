// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ini_file.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace tolvanir;

namespace {

// Checks Settings, which reads and writes single key=value entries in the [TOLVANIR] section of an
// INI file and leaves every other byte of the file as it was. Each test writes a file with
// writeFile, acts through a Settings on that path, and compares the raw bytes from readFile, which
// are empty when the file cannot be opened. The cases cover how names and values are matched and
// trimmed, where a write places its key, and how a file that exists but cannot be read is handled
// for the rest of the run.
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
    void unreadableFileNeverWritten_data();
    void unreadableFileNeverWritten();
    void otherBytesKeptAsTheyWere_data();
    void otherBytesKeptAsTheyWere();
    void valueThatIsNoUtf8_data();
    void valueThatIsNoUtf8();
};

// The rows expect these reading rules. Blanks around a value or a fallback are trimmed, and inner
// blanks are kept. Section and key names match without case. Keys in other sections, or before any
// section header, are not seen. A UTF-8 byte-order mark before the header is skipped.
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

// A path inside a missing folder gives the fallback for each key.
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
    // The failed write is not kept in memory either, so the fallback still comes back.
    QCOMPARE(settings.iniRead("mes", "1"), QString("1"));
}

// The missing parent folder "config" is created along with the file. The file gets a [TOLVANIR]
// header and LF line ends.
void TestSettings::writeCreatesFileAndSection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config/tolvanir.ini");
    Settings settings(path);
    settings.iniWrite("mes", " 2");
    QCOMPARE(readFile(path), QByteArray("[TOLVANIR]\nmes= 2\n"));
}

// Only mp3 inside [TOLVANIR] changes. The same key in [OTHER], the comment, the blank lines and
// [LAST] keep their bytes.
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

// A new key goes after the last key line of its own section and before the blank line that
// precedes [OTHER], not at the end of the file.
void TestSettings::writeAddsKeyToExistingSection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    writeFile(path, "[TOLVANIR]\nmp3= 1\n\n[OTHER]\nx=1\n");
    Settings(path).iniWrite("hozon", "/srv/radio");
    QCOMPARE(readFile(path), QByteArray("[TOLVANIR]\nmp3= 1\nhozon=/srv/radio\n\n[OTHER]\nx=1\n"));
}

// Values are stored exactly as given, so " 2" is written as "mp3= 2" and reads back trimmed to
// "2".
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
    // This gives a 144-character value, which must read back unshortened.
    const QString folder = "/home/listener/" + QString(120, QChar('r')) + "/elsendoj";
    settings.iniWrite("hozon", folder);
    QCOMPARE(settings.iniRead("hozon", ""), folder);
}

// A settings file that exists but cannot be read: defaults, said once, and
// never written in that run, even when it can be read again later.
void TestSettings::unreadableFileNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    // These are three files that exist yet fail to open for reading: write-only permissions, a
    // folder at the path, and a symbolic link to itself.
    QTest::newRow("mode 0200") << "write-only";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("a link that leads nowhere but to itself") << "loop";
}

void TestSettings::unreadableFileNeverWritten()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    const QByteArray kept = "[TOLVANIR]\nmp3= 2\nmes= 2\nhozon=/srv/radio\n[OTHER]\nx=1\n";
    if (kind == "write-only") {
        if (geteuid() == 0)
            QSKIP("root reads a file of mode 0200");
        writeFile(path, kept);
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("tolvanir.ini"));
    } else {
        // QFile::link(path, path) makes the link point at its own name, so it cannot be resolved
        // when opened.
        QVERIFY(QFile::link(path, path));
    }
    QStringList reports;
    Settings settings(path);
    // Each report is collected so that the test can count them.
    settings.setUnreadableReport([&](const QString& text) { reports.append(text); });
    QCOMPARE(settings.iniRead("mp3", "0"), QString("0"));
    QCOMPARE(settings.iniRead("mes", "1"), QString("1"));
    settings.iniWrite("mp3", " 1");  // the download mode, written at every start
    Settings copy = settings;
    copy.iniWrite("mes", " 0");
    // Two reads and two writes, the last of them through a copy, must yield exactly one report.
    QCOMPARE(reports, QStringList{"設定ファイルを読めません。設定は保存されません。"});

    // Readable again: still not written in this run.
    if (kind == "write-only") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else {
        QVERIFY(QDir(dir.path()).rmdir("tolvanir.ini") || QFile::remove(path));
        writeFile(path, kept);
    }
    settings.iniWrite("mp3", " 0");
    // The read gives the fallback "0", not the stored 2, so this Settings keeps treating the file
    // as unreadable after it has recovered.
    QCOMPARE(settings.iniRead("mp3", "0"), QString("0"));
    QCOMPARE(readFile(path), kept);
    QCOMPARE(reports.size(), 1);
    QVERIFY(settings.isUnreadable());
    QCOMPARE(Settings(path).iniRead("mp3", "0"), QString("2"));  // the next run reads it again
}

// Lines the program does not change keep their bytes: other encodings, line
// endings, a byte-order mark, a last line without its line break.
void TestSettings::otherBytesKeptAsTheyWere_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("latin-1 in another section")
        << QByteArray("[MUZIKO]\nname=M\xfcsik\n[TOLVANIR]\nmp3= 0\nhozon=/home/m\xfcsik\n")
        << QByteArray("[MUZIKO]\nname=M\xfcsik\n[TOLVANIR]\nmp3= 2\nhozon=/home/m\xfcsik\n");
    // The mp3 line keeps its own CRLF even though other lines in the file end in LF.
    QTest::newRow("shift_jis comment, mixed line endings")
        << QByteArray("; \x83\x89\x83\x57\x83\x49\r\n[TOLVANIR]\nmp3= 0\r\nmes=1\n")
        << QByteArray("; \x83\x89\x83\x57\x83\x49\r\n[TOLVANIR]\nmp3= 2\r\nmes=1\n");
    // With no final line break, a CRLF is added after "mes=1" before the new key, and the new line
    // ends in CRLF too.
    QTest::newRow("byte-order mark, no last line break")
        << QByteArray("\xEF\xBB\xBF[TOLVANIR]\r\nmes=1") << QByteArray("\xEF\xBB\xBF[TOLVANIR]\r\nmes=1\r\nmp3= 2\r\n");
    QTest::newRow("broken utf-8 kept") << QByteArray("[TOLVANIR]\nx=\xe3\x81\nmp3=1\n")
                                       << QByteArray("[TOLVANIR]\nx=\xe3\x81\nmp3= 2\n");
    // Explicit lengths, 17 and 24, are given because a C string would stop at the NUL.
    QTest::newRow("nul byte kept") << QByteArray("[TOLVANIR]\nx=a\0b\n", 17) << QByteArray("[TOLVANIR]\nx=a\0b\nmp3= 2\n", 24);
}

void TestSettings::otherBytesKeptAsTheyWere()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    writeFile(path, before);
    Settings(path).iniWrite("mp3", " 2");
    QCOMPARE(readFile(path), after);
}

void TestSettings::valueThatIsNoUtf8_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("hozon");
    // A hozon value in Latin-1 bytes and the same text in UTF-8 must both read as the same string.
    QTest::newRow("latin-1") << QByteArray("[TOLVANIR]\nhozon=/home/M\xfcsik\n") << QString::fromUtf8("/home/Müsik");
    QTest::newRow("utf-8") << QByteArray("[TOLVANIR]\nhozon=/home/M\xc3\xbcsik\n") << QString::fromUtf8("/home/Müsik");
}

void TestSettings::valueThatIsNoUtf8()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, hozon);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.ini");
    writeFile(path, file);
    const QString read = Settings(path).iniRead("hozon", "");
    // U+FFFD is the replacement character that a failed decode leaves, so no value may contain it.
    QVERIFY2(!read.contains(QChar(0xFFFD)), qPrintable(read));
    // Where the local 8-bit text is not UTF-8 it decides; elsewhere Latin-1.
    if (QString::fromLocal8Bit("\xfc") == QString(QChar(0xFFFD)) || QString::fromLocal8Bit("\xfc") == QString(QChar(0xfc)))
        QCOMPARE(read, hozon);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, and the .moc include supplies the meta-object
// code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
