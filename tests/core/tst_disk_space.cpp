// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disk_fault.h"
#include "core/disk_space.h"
#include "core/free_space.h"
#include "core/translations.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// Registers `Language` as a metatype so it can be the type of a QTest data column and of `QFETCH`
// in `textsInEachLanguage`.
Q_DECLARE_METATYPE(tolvanir::Language)

class TestDiskSpace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void megabytes_data();
    void megabytes();
    void caption_data();
    void caption();
    void labelShowsFolderAndSpace();
    void textsInEachLanguage_data();
    void textsInEachLanguage();
    void realVolumeMeasured();
    void missingFolderMeasuresNothing();
};

// Each row gives sectors per cluster, bytes per sector, free clusters and the expected megabytes.
// Megabytes here are 1024 × 1024 bytes: 1 × 4096 × 2684354560 bytes is 10 TiB, which gives
// 10485760. A failed call reports all zeros and must give 0. Half a megabyte (1 × 512 × 1024
// bytes) also gives 0.
void TestDiskSpace::megabytes_data()
{
    QTest::addColumn<qlonglong>("sectors");
    QTest::addColumn<qlonglong>("bytes");
    QTest::addColumn<qlonglong>("free");
    QTest::addColumn<qlonglong>("megabytes");
    QTest::newRow("1535 clusters of 4096") << 8LL << 512LL << 1535LL << 4LL;
    QTest::newRow("1536 clusters round to even 2") << 8LL << 512LL << 1536LL << 8LL;
    QTest::newRow("nothing free") << 8LL << 512LL << 0LL << 0LL;
    QTest::newRow("call failed") << 0LL << 0LL << 0LL << 0LL;
    QTest::newRow("10 TiB in 4 KiB clusters") << 1LL << 4096LL << 2684354560LL << 10485760LL;
    QTest::newRow("half megabyte to even") << 1LL << 512LL << 1024LL << 0LL;
}

void TestDiskSpace::megabytes()
{
    QFETCH(qlonglong, sectors);
    QFETCH(qlonglong, bytes);
    QFETCH(qlonglong, free);
    QFETCH(qlonglong, megabytes);
    QCOMPARE(freeMegabytes(ClusterInfo{sectors, bytes, free}), megabytes);
}

// The caption is the folder, an ideographic space, then the free amount with thousands grouping.
// Up to 100000 MB it stays in MB. Above that it is shown in GB: 100001 / 1024 = 97.66 rounds to
// 98, and 5000000 / 1024 = 4882.8 rounds to 4,883.
void TestDiskSpace::caption_data()
{
    QTest::addColumn<qlonglong>("megabytes");
    QTest::addColumn<QString>("caption");
    QTest::newRow("example") << 12345LL << "/srv/radio　(空き=12,345MB)";
    QTest::newRow("100000 stays MB") << 100000LL << "/srv/radio　(空き=100,000MB)";
    QTest::newRow("100001 becomes GB") << 100001LL << "/srv/radio　(空き=98GB)";
    QTest::newRow("zero") << 0LL << "/srv/radio　(空き=0MB)";
    QTest::newRow("large GB grouped") << 5000000LL << "/srv/radio　(空き=4,883GB)";
}

void TestDiskSpace::caption()
{
    QFETCH(qlonglong, megabytes);
    QFETCH(QString, caption);
    QCOMPARE(freeSpaceCaption("/srv/radio", megabytes), caption);
}

// `freeSpaceText` takes the folder from the context's preferences and asks the fake disk about it.
// Here 2 × 512 bytes per cluster × 12345 × 1024 clusters is 12345 MB. The `asked` list shows the
// disk was queried exactly once, for that folder.
void TestDiskSpace::labelShowsFolderAndSpace()
{
    QTemporaryDir dir;
    test::FakeEnvironment env(dir.path());
    env.context.prefs.setDownloadFolder("/srv/radio");
    env.disk.info = ClusterInfo{2, 512, 12345LL * 1024};
    QCOMPARE(freeSpaceText(env.context), QString("/srv/radio　(空き=12,345MB)"));
    QCOMPARE(env.disk.asked, QStringList{"/srv/radio"});
}

// Runs the real measurement on an existing folder. Free space varies from machine to machine, so
// only the cluster geometry is checked to be non-zero.
void TestDiskSpace::realVolumeMeasured()
{
    QTemporaryDir dir;
    const ClusterInfo info = StorageDiskSpace().clusters(dir.path());
    QVERIFY(info.bytesPerSector > 0);
    QVERIFY(info.sectorsPerCluster > 0);
}

// A folder that is not there shows no free space, not that of the folder
// above it.
void TestDiskSpace::missingFolderMeasuresNothing()
{
    QTemporaryDir dir;
    // A missing path two levels deep, a missing path one level deep and an empty path all come
    // back with zeroed fields.
    QCOMPARE(StorageDiskSpace().clusters(dir.filePath("gone/deeper")).bytesPerSector, 0);
    QCOMPARE(StorageDiskSpace().clusters(dir.filePath("gone")).freeClusters, 0);
    QCOMPARE(StorageDiskSpace().clusters(QString()).bytesPerSector, 0);

    // Puts the real `StorageDiskSpace` into the context's services, so the whole caption path runs
    // against a folder that does not exist. It must give "0MB" rather than failing.
    test::FakeEnvironment env(dir.path());
    StorageDiskSpace disk;
    env.context.svc.disk = &disk;
    env.context.prefs.setDownloadFolder(dir.filePath("gone"));
    QCOMPARE(freeSpaceText(env.context), dir.filePath("gone") + "　(空き=0MB)");
}

// The free space and a disk fault as each language says them; a "%" in
// the folder's name stays as it is.
void TestDiskSpace::textsInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fault");
    QTest::newRow("ja") << Language::Japanese << "/srv/50%1 radio　(空き=98GB)"
                        << "空き容量が足りません：/srv/50%1 radio";
    QTest::newRow("eo") << Language::Esperanto << "/srv/50%1 radio (libera: 98 GB)"
                        << "Ne restas sufiĉe da spaco: /srv/50%1 radio";
    QTest::newRow("en") << Language::English << "/srv/50%1 radio (free: 98 GB)"
                        << "There is not enough free space: /srv/50%1 radio";
}

void TestDiskSpace::textsInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, caption);
    QFETCH(QString, fault);
    Translations translations;
    // Switches the translation catalogues to the row's language before the texts are built.
    // Japanese is the language the source texts are written in.
    translations.apply(language);
    QCOMPARE(freeSpaceCaption("/srv/50%1 radio", 100001), caption);
    // The same folder, with its "%1", must come through the disk-fault message as well as the
    // caption.
    QCOMPARE(diskFaultText(DiskFault::NoSpace, "/srv/50%1 radio"), fault);
}

// `QTEST_GUILESS_MAIN` makes a `QCoreApplication` and runs every private slot. The `.moc` include
// is needed because the `Q_OBJECT` class is declared in this `.cpp`.
QTEST_GUILESS_MAIN(TestDiskSpace)
#include "tst_disk_space.moc"
