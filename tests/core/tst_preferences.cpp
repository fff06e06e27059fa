// SPDX-License-Identifier: GPL-3.0-or-later
// The typed preferences over the settings file: how each stored value reads,
// and what is written when.
#include "core/preferences.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

// Checks Preferences against the raw bytes of a settings file in a temporary folder. Tests write a
// file, call Preferences to read or set values, and then compare the whole file byte for byte.
// fileText returns those bytes, or an empty array when the file cannot be opened. This lets a test
// tell "never created" apart from "created empty" only through QFile::exists.
QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members are built in declaration order. The temporary folder therefore exists before Settings
// takes a path inside it, and Settings exists before Preferences is built on it.
struct PreferencesFile {
    QTemporaryDir dir;
    Settings settings{dir.filePath("tolvanir.ini")};
    Preferences prefs{settings};

    // Writes the file directly, without going through Settings, to set up what Preferences will
    // read next. The QFile flushes and closes when the call ends, so the bytes are on disk before
    // the next read.
    void write(const QByteArray& text)
    {
        QFile f(settings.path());
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QByteArray text() const { return fileText(settings.path()); }
};

}  // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void downloadMode_data();
    void downloadMode();
    void announcementMode_data();
    void announcementMode();
    void modesFromSettingsFile();
    void defaultsWithoutFile();
    void downloadModeWritten();
    void announcementModeWrittenOnlyOnChange();
    void downloadFolderWritten();
    void unreadableFileNeverWritten();
    void podcastSettings_data();
    void podcastSettings();
    void podcastSettingsWrittenAsNewKeys();
    void playerSettings();
};

// The rows expect the leading number to be read and the rest ignored, so " 2" and "2x" give
// IndividualNames and "1.5" gives TempFile. Zero, negative numbers, empty text and words give
// Open, and values above 2 give TempFile.
void TestPreferences::downloadMode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<DownloadMode>("mode");
    QTest::newRow("leading blank") << " 2" << DownloadMode::IndividualNames;
    QTest::newRow("above 2") << "5" << DownloadMode::TempFile;
    QTest::newRow("not a number") << "abc" << DownloadMode::Open;
    QTest::newRow("zero") << "0" << DownloadMode::Open;
    QTest::newRow("one") << "1" << DownloadMode::TempFile;
    QTest::newRow("number then text") << "2x" << DownloadMode::IndividualNames;
    QTest::newRow("fraction") << "1.5" << DownloadMode::TempFile;
    QTest::newRow("negative") << "-1" << DownloadMode::Open;
    QTest::newRow("empty") << "" << DownloadMode::Open;
}

void TestPreferences::downloadMode()
{
    QFETCH(QString, stored);
    QFETCH(DownloadMode, mode);
    QCOMPARE(downloadModeFromText(stored), mode);
}

// Here "1.0" gives Clipboard but "2.5" gives Other, so the value must be whole. Numbers outside 1
// to 3 give Other, while text that is no number gives None.
void TestPreferences::announcementMode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<AnnouncementMode>("mode");
    QTest::newRow("text 1") << "1" << AnnouncementMode::Clipboard;
    QTest::newRow("blank 2") << " 2" << AnnouncementMode::MessageBox;
    QTest::newRow("3 speech") << "3" << AnnouncementMode::Speech;
    QTest::newRow("word") << "abc" << AnnouncementMode::None;
    QTest::newRow("1.0") << "1.0" << AnnouncementMode::Clipboard;
    QTest::newRow("5") << "5" << AnnouncementMode::Other;
    QTest::newRow("2.5") << "2.5" << AnnouncementMode::Other;
    QTest::newRow("negative") << "-1" << AnnouncementMode::Other;
}

void TestPreferences::announcementMode()
{
    QFETCH(QString, stored);
    QFETCH(AnnouncementMode, mode);
    QCOMPARE(announcementModeFromText(stored), mode);
}

// The blank before each number is the same form the setters write.
void TestPreferences::modesFromSettingsFile()
{
    PreferencesFile f;
    f.write("[TOLVANIR]\nmp3= 2\nmes= 2\n");
    f.prefs.readModes();
    QCOMPARE(f.prefs.downloadMode(), DownloadMode::IndividualNames);
    QCOMPARE(f.prefs.announcementMode(), AnnouncementMode::MessageBox);
}

// With no file, readModes gives Open and Clipboard, and readDownloadFolder falls back to the
// folder passed in. Reading alone must not create the file.
void TestPreferences::defaultsWithoutFile()
{
    PreferencesFile f;
    f.prefs.readModes();
    QCOMPARE(f.prefs.downloadMode(), DownloadMode::Open);
    QCOMPARE(f.prefs.announcementMode(), AnnouncementMode::Clipboard);
    f.prefs.readDownloadFolder(f.dir.path());
    QCOMPARE(f.prefs.downloadFolder(), f.dir.path());
    QVERIFY(!QFile::exists(f.settings.path()));
}

void TestPreferences::downloadModeWritten()
{
    PreferencesFile f;
    f.prefs.setDownloadMode(DownloadMode::TempFile);
    QCOMPARE(f.prefs.downloadMode(), DownloadMode::TempFile);
    // Writing to a missing file creates the file and the section, and puts a blank before the
    // number.
    QCOMPARE(f.text(), QByteArray("[TOLVANIR]\nmp3= 1\n"));
    // Written again when unchanged: the normalised mode goes back at start.
    f.write("[TOLVANIR]\nmp3=7\n");
    // 7 is above 2, so readModes maps it to TempFile, and setting that mode writes back its
    // number, 1.
    f.prefs.readModes();
    f.prefs.setDownloadMode(f.prefs.downloadMode());
    QCOMPARE(f.text(), QByteArray("[TOLVANIR]\nmp3= 1\n"));
}

// The announcement mode is written only when it differs from the value held in memory. Setting
// Clipboard after reading the defaults writes nothing. After the file is removed, setting
// MessageBox again also writes nothing, because memory already holds MessageBox.
void TestPreferences::announcementModeWrittenOnlyOnChange()
{
    PreferencesFile f;
    f.prefs.readModes();  // no file: the clipboard
    f.prefs.setAnnouncementMode(AnnouncementMode::Clipboard);
    QVERIFY(!QFile::exists(f.settings.path()));
    f.prefs.setAnnouncementMode(AnnouncementMode::MessageBox);
    QCOMPARE(f.prefs.announcementMode(), AnnouncementMode::MessageBox);
    QCOMPARE(f.text(), QByteArray("[TOLVANIR]\nmes= 2\n"));
    QVERIFY(QFile::remove(f.settings.path()));
    f.prefs.setAnnouncementMode(AnnouncementMode::MessageBox);
    QVERIFY(!QFile::exists(f.settings.path()));
    // A stored value that announces nothing is replaced by any choice.
    f.write("[TOLVANIR]\nmes=5\n");
    f.prefs.readModes();
    // 5 is outside 1 to 3, so it reads as Other. None differs from Other, so choosing it writes 0.
    QCOMPARE(f.prefs.announcementMode(), AnnouncementMode::Other);
    f.prefs.setAnnouncementMode(AnnouncementMode::None);
    QCOMPARE(f.text(), QByteArray("[TOLVANIR]\nmes= 0\n"));
}

// The hozon key is added at the end of the existing section, and the comment line keeps its bytes.
// Afterwards readDownloadFolder keeps the stored folder and ignores the fallback.
void TestPreferences::downloadFolderWritten()
{
    PreferencesFile f;
    f.write("; kept\n[TOLVANIR]\nmp3= 2\n");
    const QString folder = QDir(f.dir.path()).filePath("radio");
    f.prefs.setDownloadFolder(folder);
    QCOMPARE(f.prefs.downloadFolder(), folder);
    QCOMPARE(f.text(), "; kept\n[TOLVANIR]\nmp3= 2\nhozon=" + folder.toUtf8() + "\n");
    f.prefs.readDownloadFolder("/elsewhere");
    QCOMPARE(f.prefs.downloadFolder(), folder);
}

// While the settings path is a folder, readModes falls back to the defaults. After the folder is
// removed, none of the three setters creates the file.
void TestPreferences::unreadableFileNeverWritten()
{
    PreferencesFile f;
    QVERIFY(QDir(f.dir.path()).mkdir("tolvanir.ini"));
    f.prefs.readModes();
    QCOMPARE(f.prefs.downloadMode(), DownloadMode::Open);
    QCOMPARE(f.prefs.announcementMode(), AnnouncementMode::Clipboard);
    QVERIFY(QDir(f.dir.path()).rmdir("tolvanir.ini"));
    f.prefs.setDownloadMode(DownloadMode::IndividualNames);
    f.prefs.setAnnouncementMode(AnnouncementMode::Speech);
    f.prefs.setDownloadFolder(f.dir.path());
    QVERIFY(!QFile::exists(f.settings.path()));
}

// When a key is absent, the rows expect 6 hours, 1024 megabytes and false. Zero is accepted for
// all three. Values of 169 hours, -1 megabytes, a shinchaku of 2, words and fractions all fall
// back to the defaults.
void TestPreferences::podcastSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("hours");
    QTest::addColumn<qint64>("megabytes");
    QTest::addColumn<bool>("newsFirst");
    QTest::newRow("none stored") << QByteArray("[TOLVANIR]\nmp3= 2\n") << 6 << qint64(1024) << false;
    QTest::newRow("stored") << QByteArray("[TOLVANIR]\nkoshin= 12\naki= 512\nshinchaku= 1\n") << 12 << qint64(512) << true;
    QTest::newRow("zero") << QByteArray("[TOLVANIR]\nkoshin=0\naki=0\nshinchaku=0\n") << 0 << qint64(0) << false;
    QTest::newRow("out of range") << QByteArray("[TOLVANIR]\nkoshin=169\naki=-1\nshinchaku=2\n") << 6 << qint64(1024) << false;
    QTest::newRow("no numbers") << QByteArray("[TOLVANIR]\nkoshin=ses\naki=1.5\nshinchaku=jes\n") << 6 << qint64(1024)
                                << false;
}

void TestPreferences::podcastSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(int, hours);
    QFETCH(qint64, megabytes);
    QFETCH(bool, newsFirst);
    PreferencesFile f;
    // The file is written after Preferences is built and readModes is never called, so each getter
    // must read the file when it is called.
    f.write(file);
    QCOMPARE(f.prefs.refreshHours(), hours);
    QCOMPARE(f.prefs.freeSpaceMegabytes(), megabytes);
    QCOMPARE(f.prefs.showsNewsFirst(), newsFirst);
}

// New keys of their own; every other line keeps its bytes.
void TestPreferences::podcastSettingsWrittenAsNewKeys()
{
    PreferencesFile f;
    // The CRLF file gains the three keys after its last line. Each key has a blank before its
    // number and ends with the file's own CRLF.
    f.write("; notoj\r\n[TOLVANIR]\r\nmp3= 2\r\nmes= 3\r\nhozon=/home/radio\r\n");
    f.prefs.setRefreshHours(3);
    f.prefs.setFreeSpaceMegabytes(2048);
    f.prefs.setShowsNewsFirst(true);
    QCOMPARE(f.text(), QByteArray("; notoj\r\n[TOLVANIR]\r\nmp3= 2\r\nmes= 3\r\nhozon=/home/radio\r\n"
                                  "koshin= 3\r\naki= 2048\r\nshinchaku= 1\r\n"));
    QCOMPARE(f.prefs.refreshHours(), 3);
}

// The player's two settings: new keys, written only when changed, so a file
// that never had them keeps every byte until then.
void TestPreferences::playerSettings()
{
    PreferencesFile file;
    const QByteArray before = "[TOLVANIR]\r\nmp3= 2\r\nmes= 3\r\nhozon=/home/l/radio\r\n";
    file.write(before);
    // Without saisei or tsuzuke, the file reads as BuiltIn and false. Setting those same values
    // must leave the bytes as they were.
    file.prefs.readModes();
    QCOMPARE(file.prefs.playbackMethod(), PlaybackMethod::BuiltIn);
    QVERIFY(!file.prefs.continuousPlay());
    file.prefs.setPlaybackMethod(PlaybackMethod::BuiltIn);
    file.prefs.setContinuousPlay(false);
    QCOMPARE(file.text(), before);

    // Changing both settings appends them as 1, after the existing bytes. A second Preferences on
    // the same Settings reads them back.
    file.prefs.setPlaybackMethod(PlaybackMethod::System);
    file.prefs.setContinuousPlay(true);
    QVERIFY(file.text().startsWith(before));
    QVERIFY(file.text().contains("saisei= 1"));
    QVERIFY(file.text().contains("tsuzuke= 1"));
    Preferences again(file.settings);
    again.readModes();
    QCOMPARE(again.playbackMethod(), PlaybackMethod::System);
    QVERIFY(again.continuousPlay());

    // 7 and "yes" read as BuiltIn and false. Calling readModes again replaces the values the
    // object held before.
    file.write("[TOLVANIR]\nsaisei=7\ntsuzuke=yes\n");
    again.readModes();
    QCOMPARE(again.playbackMethod(), PlaybackMethod::BuiltIn);
    QVERIFY(!again.continuousPlay());
}

// The .moc include supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
