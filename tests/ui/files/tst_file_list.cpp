// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-file screen's models without any window: the lines of the file
// list and their order, the folder list and the drive list.
#include "core/disk_space.h"
#include "ui/files/drive_list.h"
#include "ui/files/folder_list.h"
#include "ui/files/mp3_file_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

// Writes a file of `bytes` bytes (sparse) written at `time`.
void makeFile(const QString& path, qint64 bytes, const QDateTime& time = QDateTime(QDate(2013, 3, 12), QTime(9, 0)))
{
    // QVERIFY here returns from makeFile only, not from the calling test. resize sets the length
    // without writing data, so a 3 GB file is cheap.
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QVERIFY(f.resize(bytes));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

QStringList names(const QList<ListedFile>& files)
{
    QStringList out;
    for (const ListedFile& f : files)
        out.append(f.name);
    return out;
}

// A time on the given day of March 2011.
QDateTime at(int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2011, 3, day), QTime(hour, minute, second));
}

}  // namespace

class TestFileList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void line_data();
    void line();
    void dateKeyFormat();
    void extensionsDecide();
    void sizeAboveTwoGigabytes();
    void order_data();
    void order();
    void missingFolderListsNothing();
    void modelTiesLinesToNames();

    void folderEntries();
    void folderOfRoot();
    void folderThatIsNoFolder();

    void driveOfPath_data();
    void driveOfPath();
    void userVolumes_data();
    void userVolumes();
    void spokenDriveNames();
};

// Each line is the name padded with blanks to 30 characters, then a 13-character right-aligned
// size in kb, rounded up. For example, 1,500,000 / 1024 = 1464.8 gives 1,465, and 1025 bytes give
// 2. A name of 30 characters or more still gets one blank. The full-width name is 7 characters, so
// it gets 23 blanks: width is counted per character.
void TestFileList::line_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qlonglong>("bytes");
    QTest::addColumn<QString>("expected");
    const QString n28 = QString(24, 'a') + ".mp3";
    const QString n29 = QString(25, 'a') + ".mp3";
    const QString n30 = QString(26, 'a') + ".mp3";
    QTest::newRow("example") << "abc.mp3" << 1500000LL << "abc.mp3" + QString(23, ' ') + "     1,465 kb";
    QTest::newRow("28 characters: 2 spaces") << n28 << 0LL << n28 + "  " + "         0 kb";
    QTest::newRow("29 characters: 1 space") << n29 << 0LL << n29 + " " + "         0 kb";
    QTest::newRow("30 characters: 1 space") << n30 << 0LL << n30 + " " + "         0 kb";
    QTest::newRow("1 byte") << "a.mp3" << 1LL << "a.mp3" + QString(25, ' ') + "         1 kb";
    QTest::newRow("1024 bytes") << "a.mp3" << 1024LL << "a.mp3" + QString(25, ' ') + "         1 kb";
    QTest::newRow("1025 bytes") << "a.mp3" << 1025LL << "a.mp3" + QString(25, ' ') + "         2 kb";
    QTest::newRow("1,023,999 bytes") << "a.mp3" << 1023999LL << "a.mp3" + QString(25, ' ') + "     1,000 kb";
    QTest::newRow("3 GB") << "a.mp3" << 3221225472LL << "a.mp3" + QString(25, ' ') + " 3,145,728 kb";
    QTest::newRow("full-width name counts per character")
        << "ラジオ.mp3" << 2048LL << "ラジオ.mp3" + QString(23, ' ') + "         2 kb";
}

void TestFileList::line()
{
    QFETCH(QString, name);
    QFETCH(qlonglong, bytes);
    QFETCH(QString, expected);
    QCOMPARE(displayLine(name, bytes), expected);
    // Only names of up to 29 characters keep the line at 30 + 13 = 43 characters; longer names
    // push it out.
    if (name.size() <= 29)
        QCOMPARE(expected.size(), 43);
}

void TestFileList::dateKeyFormat()
{
    // The date and time run together without a separator, and every field is zero-padded.
    QCOMPARE(dateKey(QDateTime(QDate(2011, 3, 5), QTime(9, 5, 3))), QStringLiteral("2011/03/0509:05:03"));
    QCOMPARE(dateKey(QDateTime(QDate(2013, 12, 31), QTime(23, 59, 59))), QStringLiteral("2013/12/3123:59:59"));
}

void TestFileList::extensionsDecide()
{
    QTemporaryDir dir;
    // The suffix is matched regardless of case, and only the last suffix counts, so ".mp3.bak" and
    // ".mp" are left out. A folder named x.mp3 is not listed either. The names are sorted so that
    // the order of readMp3Files does not matter.
    for (const char* name : {"SONG.MP3", "talk.Mpga", "song.mp3.bak", "song.mp", "notes.txt"})
        makeFile(dir.filePath(name), 10);
    QVERIFY(QDir(dir.path()).mkdir("x.mp3"));
    QStringList found;
    for (const Mp3File& f : readMp3Files(dir.path()))
        found.append(f.name);
    found.sort();
    QCOMPARE(found, (QStringList{"SONG.MP3", "talk.Mpga"}));
}

void TestFileList::sizeAboveTwoGigabytes()
{
    QTemporaryDir dir;
    // 3 GiB plus one byte passes the 32-bit range. The kb field rounds the extra byte up:
    // 3,145,728 + 1.
    makeFile(dir.filePath("big.mp3"), 3LL * 1024 * 1024 * 1024 + 1);
    const QList<Mp3File> files = readMp3Files(dir.path());
    QCOMPARE(files.size(), 1);
    QCOMPARE(files[0].bytes, 3LL * 1024 * 1024 * 1024 + 1);
    QVERIFY(displayLine(files[0].name, files[0].bytes).endsWith(" 3,145,729 kb"));
}

void TestFileList::order_data()
{
    QTest::addColumn<QList<Mp3File>>("files");
    QTest::addColumn<bool>("newestFirst");
    QTest::addColumn<QStringList>("expected");
    // All three share one time stamp, so only the names decide their order.
    const QList<Mp3File> sameSecond{{"b.mp3", 1, at(1, 12)}, {"a.mp3", 1, at(1, 12)}, {"C.mp3", 1, at(1, 12)}};
    // Newest first with equal times falls back to the names in descending order, ignoring case: C,
    // b, a.
    QTest::newRow("same second: later name first") << sameSecond << true << QStringList{"C.mp3", "b.mp3", "a.mp3"};
    QTest::newRow("by name, letter case ignored") << sameSecond << false << QStringList{"a.mp3", "b.mp3", "C.mp3"};
    QTest::newRow("9:00 is older than 10:00")
        << QList<Mp3File>{{"nine.mp3", 1, at(2, 9)}, {"ten.mp3", 1, at(2, 10)}} << true
        << QStringList{"ten.mp3", "nine.mp3"};
    // Times compare as full date and time, so 0:00 on the 2nd is newer than 23:59:59 on the 1st.
    QTest::newRow("midnight stands above the evening before")
        << QList<Mp3File>{{"eve.mp3", 1, at(1, 23, 59, 59)}, {"midnight.mp3", 1, at(2, 0)}} << true
        << QStringList{"midnight.mp3", "eve.mp3"};
    // Names that differ only in case come out with "B.MP3" before "b.mp3", though it is listed
    // later.
    QTest::newRow("by name ignores dates")
        << QList<Mp3File>{{"b.mp3", 1, at(1, 1)}, {"a.mp3", 1, at(2, 1)}, {"B.MP3", 1, at(3, 1)}} << false
        << QStringList{"a.mp3", "B.MP3", "b.mp3"};
}

void TestFileList::order()
{
    QFETCH(QList<Mp3File>, files);
    QFETCH(bool, newestFirst);
    QFETCH(QStringList, expected);
    QCOMPARE(names(sortedLines(files, newestFirst ? FileOrder::NewestFirst : FileOrder::ByName)), expected);
}

void TestFileList::missingFolderListsNothing()
{
    QTemporaryDir dir;
    // A missing folder and an empty path both give an empty list.
    QVERIFY(readMp3Files(dir.filePath("gone")).isEmpty());
    QVERIFY(readMp3Files(QString()).isEmpty());
}

void TestFileList::modelTiesLinesToNames()
{
    Mp3FileList model;
    // A name with a blank in it stays one name. Newest first puts a.mpga (1st, 2:00) above the
    // other (1st, 1:00), and rows out of range give an empty name.
    model.reset(sortedLines({{"x.mp3 y.mp3", 2048, at(1, 1)}, {"a.mpga", 0, at(1, 2)}}, FileOrder::NewestFirst));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.fileName(0), QStringLiteral("a.mpga"));
    QCOMPARE(model.fileName(1), QStringLiteral("x.mp3 y.mp3"));
    QCOMPARE(model.data(model.index(1, 0)).toString(), displayLine("x.mp3 y.mp3", 2048));
    QCOMPARE(model.fileName(2), QString());
    QCOMPARE(model.fileName(-1), QString());
}

void TestFileList::folderEntries()
{
    QTemporaryDir dir;
    QDir top(dir.path());
    // The hidden folder is not counted, and the file is no subfolder. c.mp3 is a folder, so it is
    // listed, and the order A, b, c.mp3 ignores case.
    for (const char* sub : {"radio/b", "radio/A", "radio/c.mp3", "radio/.hidden"})
        QVERIFY(top.mkpath(sub));
    makeFile(dir.filePath("radio/file.mp3"), 1);
    FolderList folders;
    // The trailing slash is cleaned away in path().
    QVERIFY(folders.open(dir.filePath("radio") + "/"));
    const QString radio = QDir::cleanPath(dir.filePath("radio"));
    QCOMPARE(folders.path(), radio);
    QCOMPARE(folders.subfolderCount(), 3);
    QCOMPARE(folders.entryPath(0), radio + "/A");
    QCOMPARE(folders.entryPath(1), radio + "/b");
    QCOMPARE(folders.entryPath(2), radio + "/c.mp3");
    QCOMPARE(folders.entryPath(3), QString());
    // Negative indices walk up: -1 is the folder itself and -2 its parent, up to -depth, the root
    // "/". One step further gives an empty path.
    QCOMPARE(folders.entryPath(-1), radio);
    QCOMPARE(folders.entryPath(-2), QDir::cleanPath(dir.path()));
    // For example, "/tmp/x/radio" has 3 slashes, so depth is 4: -1 radio, -2 /tmp/x, -3 /tmp, -4
    // /.
    const int depth = int(radio.count('/')) + 1;  // the root and each folder down to radio
    QCOMPARE(folders.entryPath(-depth), QStringLiteral("/"));
    QCOMPARE(folders.entryPath(-depth - 1), QString());
    // The rows are the depth ancestor rows, root first and the folder itself last, then the 3
    // subfolders. So rowOf(k) is k + depth: rowOf(-depth) is 0, and row depth is the first
    // subfolder.
    QCOMPARE(folders.rowCount(), depth + 3);
    QCOMPARE(folders.rowOf(-depth), 0);
    QCOMPARE(folders.relativeOf(folders.rowOf(1)), 1);
    QCOMPARE(folders.data(folders.index(0, 0)).toString(), QStringLiteral("/"));
    QCOMPARE(folders.data(folders.index(depth, 0)).toString(), radio + "/A");
}

void TestFileList::folderOfRoot()
{
    FolderList folders;
    // For the root, depth is 1: -1 is "/", nothing is above it, and the first subfolder is row 1.
    QVERIFY(folders.open("/"));
    QCOMPARE(folders.path(), QStringLiteral("/"));
    QCOMPARE(folders.entryPath(-1), QStringLiteral("/"));
    QCOMPARE(folders.entryPath(-2), QString());
    QCOMPARE(folders.rowOf(0), 1);
}

void TestFileList::folderThatIsNoFolder()
{
    QTemporaryDir dir;
    makeFile(dir.filePath("a.mp3"), 1);
    FolderList folders;
    QVERIFY(folders.open(dir.path()));
    // A failed open keeps the folder that was open before.
    QVERIFY(!folders.open(dir.filePath("a.mp3")));
    QVERIFY(!folders.open(dir.filePath("gone")));
    QVERIFY(!folders.open(QString()));
    QCOMPARE(folders.path(), QDir::cleanPath(dir.path()));
}

void TestFileList::driveOfPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("drive");
    QTest::newRow("root") << "/" << 0;
    QTest::newRow("in the root volume") << "/home/user/radio" << 0;
    QTest::newRow("mounted volume") << "/media/usb/radio/" << 1;
    QTest::newRow("the mount point itself") << "/media/usb" << 1;
    QTest::newRow("a name that only starts alike") << "/media/usb2/radio" << 0;
    QTest::newRow("nested mount") << "/media/usb/inner/x" << 2;
}

void TestFileList::driveOfPath()
{
    QFETCH(QString, path);
    QFETCH(int, drive);
    DriveList drives;
    // The deepest mount containing the path wins, matched at whole path components, so
    // "/media/usb2" does not fall under "/media/usb". entryText is the root followed by the
    // bracketed label, and an index out of range gives an empty root.
    drives.reset({{"/", "sda1"}, {"/media/usb", "USB"}, {"/media/usb/inner", "card"}});
    QCOMPARE(drives.indexOfPath(path), drive);
    QCOMPARE(drives.entryText(1), QStringLiteral("/media/usb [USB]"));
    QCOMPARE(drives.rootPath(3), QString());
}

// The drive list holds the user's own volume (the one with the home folder)
// and the removable and network ones, nothing of the system's.
void TestFileList::userVolumes_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("home");  // the root of the home folder's volume
    QTest::addColumn<bool>("listed");
    QTest::newRow("root holding the home folder") << "/" << QByteArray("overlay") << "/" << true;
    QTest::newRow("root beside a home partition") << "/" << QByteArray("ext4") << "/home" << false;
    QTest::newRow("home partition") << "/home" << QByteArray("ext4") << "/home" << true;
    QTest::newRow("home in memory") << "/home" << QByteArray("tmpfs") << "/home" << true;
    QTest::newRow("USB stick") << "/media/user/USB" << QByteArray("vfat") << "/" << true;
    QTest::newRow("removable media under /run/media") << "/run/media/user/USB" << QByteArray("exfat") << "/" << true;
    QTest::newRow("network share under /mnt") << "/mnt/nas" << QByteArray("nfs4") << "/" << true;
    QTest::newRow("a disk on /mnt itself") << "/mnt" << QByteArray("ext4") << "/" << true;
    QTest::newRow("EFI system partition") << "/boot/efi" << QByteArray("vfat") << "/" << false;
    QTest::newRow("boot partition") << "/boot" << QByteArray("ext4") << "/" << false;
    QTest::newRow("a system disk elsewhere") << "/srv/data" << QByteArray("ext4") << "/" << false;
    QTest::newRow("container layer") << "/var/lib/docker/overlay2/x/merged" << QByteArray("overlay") << "/"
                                     << false;
    QTest::newRow("memory under /media") << "/media/user/ram" << QByteArray("tmpfs") << "/" << false;
    QTest::newRow("runtime folder") << "/run/user/1000" << QByteArray("tmpfs") << "/" << false;
    QTest::newRow("proc") << "/proc" << QByteArray("proc") << "/" << false;
    QTest::newRow("kernel control groups") << "/sys/fs/cgroup" << QByteArray("cgroup2") << "/" << false;
    QTest::newRow("bind mount under /dev") << "/dev/shm" << QByteArray("ext4") << "/" << false;
    QTest::newRow("snap image") << "/snap/core/1" << QByteArray("squashfs") << "/" << false;
    QTest::newRow("a name that only starts like /media") << "/mediadata" << QByteArray("ext4") << "/" << false;
}

void TestFileList::userVolumes()
{
    QFETCH(QString, root);
    QFETCH(QByteArray, type);
    QFETCH(QString, home);
    QFETCH(bool, listed);
    // The third argument is the root of the volume that holds the home folder.
    QCOMPARE(isUserVolume(root, type, home), listed);
}

void TestFileList::spokenDriveNames()
{
    DriveList drives;
    // The spoken name is the third field where one is given, otherwise the root path. The
    // bracketed text still comes from the second field.
    drives.reset({{"/", "sda1"}, {"/media/u/KARTO", "KARTO", "KARTO"}, {"/mnt/nas", "nas:/share"}});
    QCOMPARE(drives.spokenName(0), QStringLiteral("/"));
    QCOMPARE(drives.spokenName(1), QStringLiteral("KARTO"));
    QCOMPARE(drives.spokenName(2), QStringLiteral("/mnt/nas"));
    QCOMPARE(drives.spokenName(3), QString());
    QCOMPARE(drives.entryText(1), QStringLiteral("/media/u/KARTO [KARTO]"));
    QCOMPARE(drives.entryText(2), QStringLiteral("/mnt/nas [nas:/share]"));
}

QTEST_GUILESS_MAIN(TestFileList)
#include "tst_file_list.moc"
