// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paths.h"
#include "lists/saved_file_index.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// The listing made once per run answers as asking for each file would.
class TestSavedFileIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAnswerAsTheFileItself_data();
    void sameAnswerAsTheFileItself();
    void missingFolder();
};

void TestSavedFileIndex::sameAnswerAsTheFileItself_data()
{
    // Each row puts one kind of thing under the looked-up name, next to an ordinary other.mp3, and
    // says whether it counts as saved. Only a file, a hidden file or a link to a file does.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("no such file") << "none" << false;
    QTest::newRow("a folder of that name") << "folder" << false;
    QTest::newRow("a link to a file") << "link" << true;
    QTest::newRow("a link to nothing") << "dangling" << false;
    QTest::newRow("a link to a folder") << "folder link" << false;
    QTest::newRow("a hidden file") << "hidden" << true;
    // A file whose name differs only in letter case is not taken as the one asked for.
    QTest::newRow("another case") << "case" << false;
}

void TestSavedFileIndex::sameAnswerAsTheFileItself()
{
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString name = kind == "hidden" ? ".esp-ondo.mp3" : "esp-ondo.mp3";
    const QString path = folder.filePath(name);
    QFile(folder.filePath("other.mp3")).open(QIODevice::WriteOnly);
    if (kind == "file" || kind == "hidden")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir(name));
    else if (kind == "link")
        QVERIFY(QFile::link(folder.filePath("other.mp3"), path));
    else if (kind == "dangling")
        QVERIFY(QFile::link(folder.filePath("gone.mp3"), path));
    else if (kind == "folder link")
        QVERIFY(QDir(folder.path()).mkdir("sub") && QFile::link(folder.filePath("sub"), path));
    else if (kind == "case")
        QVERIFY(QFile(folder.filePath("ESP-ONDO.mp3")).open(QIODevice::WriteOnly));
    // The index reads the folder once, here, after every file of the row exists.
    const SavedFileIndex index(folder.path());
    QCOMPARE(index.contains(name), saved);
    // fileFound asks about the one path, and a non-zero result means found. The index must agree
    // with it in every row.
    QCOMPARE(index.contains(name), fileFound(path, folder.path()) != 0);
    // The neighbour file is always listed, so a false answer above does not come from an empty
    // listing.
    QVERIFY(index.contains("other.mp3"));
}

void TestSavedFileIndex::missingFolder()
{
    QTemporaryDir base;
    // A folder that does not exist, or an empty path, gives an index that contains nothing.
    const SavedFileIndex index(base.filePath("no/such/folder"));
    QVERIFY(!index.contains("esp-ondo.mp3"));
    QVERIFY(!SavedFileIndex(QString()).contains("esp-ondo.mp3"));
}

QTEST_GUILESS_MAIN(TestSavedFileIndex)
#include "tst_saved_file_index.moc"
