// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// Qt Test cases for the path helpers: appending a separator, comparing folder paths, finding a
// named file in a folder, and choosing a default download folder. Each test builds its files in
// its own QTemporaryDir, which deletes them when it goes out of scope. Because of this, no test
// depends on another or on the order they run in.
class TestPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void separator_data();
    void separator();
    void sameFolder_data();
    void sameFolder();
    void found();
    void foundAfterFolderChange();
    void folderIsNotAFile();
    void defaultFolderWhenProgramFolderWritable();
    void defaultFolderWhenProgramFolderReadOnly();
    void defaultFolderNeverSystemFolder();
};

// The rows expect a separator only where the path lacks one. The empty path becomes a lone "/". On
// Windows, a bare drive such as "C:" stays as it is, while "C:\\radio" gains a backslash.
void TestPaths::separator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/home/a/radio" << "/home/a/radio/";
    QTest::newRow("ends in separator") << "/home/a/radio/" << "/home/a/radio/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("empty") << "" << "/";
#ifdef Q_OS_WIN
    QTest::newRow("drive") << "C:" << "C:";
    QTest::newRow("drive root") << "C:\\" << "C:\\";
    QTest::newRow("drive folder") << "C:\\radio" << "C:\\radio\\";
#endif
}

void TestPaths::separator()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(withSeparator(folder), expected);
}

// The rows expect an exact comparison, so a trailing separator makes two paths differ. Letter case
// is ignored on Windows only.
void TestPaths::sameFolder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("letter for letter") << "/home/a/music" << "/home/a/music" << true;
    QTest::newRow("a separator on one side") << "/home/a/music/" << "/home/a/music" << false;
#ifdef Q_OS_WIN
    QTest::newRow("another letter case") << "C:\\Music" << "C:\\music" << true;
#else
    QTest::newRow("another letter case") << "/home/a/Music" << "/home/a/music" << false;
#endif
}

void TestPaths::sameFolder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // Both orders are checked, so the result must not depend on which path comes first.
    QCOMPARE(samePath(a, b), same);
    QCOMPARE(samePath(b, a), same);
}

// A bare name is looked up in the given folder. A full path is found even though "/elsewhere" does
// not hold it, and the result then equals that path's length. A name without a dot gives 0.
// savedMark turns found and not found into "*" and an empty string.
void TestPaths::found()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("pola-2011-03-01.mp3"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QFile plain(dir.filePath("README"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    QVERIFY(fileFound("pola-2011-03-01.mp3", dir.path()) != 0);
    QVERIFY(fileFound(dir.filePath("pola-2011-03-01.mp3"), "/elsewhere") != 0);
    QCOMPARE(fileFound(dir.filePath("pola-2011-03-01.mp3"), "/elsewhere"),
             int(dir.filePath("pola-2011-03-01.mp3").size()));
    QCOMPARE(fileFound("pola-2011-03-02.mp3", dir.path()), 0);
    QCOMPARE(fileFound("README", dir.path()), 0);  // no "." in the name
    QCOMPARE(savedMark("pola-2011-03-01.mp3", dir.path()), QString("*"));
    QCOMPARE(savedMark("pola-2011-03-02.mp3", dir.path()), QString());
}

// Each call looks in the folder it is given, so a name found in the first folder is not found in
// the second.
void TestPaths::foundAfterFolderChange()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QFile f(first.filePath("esp-a.mp3"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(fileFound("esp-a.mp3", first.path()) != 0);
    QCOMPARE(fileFound("esp-a.mp3", second.path()), 0);
}

// A folder named like an audio file must still give 0.
void TestPaths::folderIsNotAFile()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("looks.mp3"));
    QCOMPARE(fileFound("looks.mp3", dir.path()), 0);
}

void TestPaths::defaultFolderWhenProgramFolderWritable()
{
    QTemporaryDir dir;
    QCOMPARE(defaultDownloadFolder(dir.path()), dir.path());
}

// A folder that does not exist cannot be written to. The result must then be some other folder
// that exists and is writable.
void TestPaths::defaultFolderWhenProgramFolderReadOnly()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("not-there");
    const QString chosen = defaultDownloadFolder(missing);
    QVERIFY(chosen != missing);
    QVERIFY(QFileInfo(chosen).isDir());
    QVERIFY(QFileInfo(chosen).isWritable());
}

void TestPaths::defaultFolderNeverSystemFolder()
{
    // Writable for the administrator, yet no place for broadcasts.
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/opt/tolvanir"}) {
        const QString chosen = defaultDownloadFolder(folder);
        // The chosen path is printed when the check fails.
        QVERIFY2(!chosen.startsWith("/usr") && !chosen.startsWith("/opt"), qPrintable(chosen));
        QVERIFY(QFileInfo(chosen).isDir());
    }
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so no display is needed. The .moc include
// supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
