// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the download folder is there, gone, or on a volume that is not
// mounted, and what the user is told.
#include "core/disk_space.h"
#include "core/download_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// Lets `DownloadFolderState` be used as a QTest column type and with `QFETCH`.
Q_DECLARE_METATYPE(DownloadFolderState)

class TestDownloadFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void state_data();
    void state();
    void texts();
};

void TestDownloadFolder::state_data()
{
    QTest::addColumn<QString>("folder");  // {tmp} is an existing temporary folder
    QTest::addColumn<QStringList>("mounted");  // the volumes' roots besides "/"
    QTest::addColumn<DownloadFolderState>("expected");
    using S = DownloadFolderState;
    // The root volume "/" is always in the list, so rows with no extra mounts test paths whose own
    // volume is absent.
    QTest::newRow("there") << "{tmp}" << QStringList() << S::Present;
    QTest::newRow("there, with a separator") << "{tmp}/" << QStringList() << S::Present;
    QTest::newRow("gone from a folder that is there") << "{tmp}/gone" << QStringList() << S::Missing;
    QTest::newRow("a file, not a folder") << "{tmp}/file" << QStringList() << S::Missing;
    QTest::newRow("empty") << "" << QStringList() << S::Missing;
    // A path under /media, /run/media or /mnt whose volume root is not in the mounted list is
    // reported as `VolumeAbsent`. Once a mount covers the path, it is reported as `Missing`.
    QTest::newRow("a USB disk not mounted") << "/media/nobody/USB-TOLVANIR/radio" << QStringList()
                                            << S::VolumeAbsent;
    QTest::newRow("another disk mounted beside it")
        << "/media/nobody/USB-TOLVANIR/radio" << QStringList{"/media/nobody/CARD"} << S::VolumeAbsent;
    QTest::newRow("its disk mounted, the folder gone")
        << "/media/nobody/USB-TOLVANIR/radio" << QStringList{"/media/nobody/USB-TOLVANIR"} << S::Missing;
    QTest::newRow("under /run/media") << "/run/media/nobody/USB-TOLVANIR/radio" << QStringList() << S::VolumeAbsent;
    QTest::newRow("under /mnt") << "/mnt/tolvanir-absent/radio" << QStringList() << S::VolumeAbsent;
    QTest::newRow("a disk mounted on /mnt itself") << "/mnt/tolvanir-absent/radio" << QStringList{"/mnt"}
                                                   << S::Missing;
    // "/mediatheque-tolvanir" only shares characters with "/media", so it is judged as an ordinary
    // missing folder. The check works on whole path components.
    QTest::newRow("a name that only starts like /media") << "/mediatheque-tolvanir/radio" << QStringList()
                                                         << S::Missing;
}

void TestDownloadFolder::state()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, mounted);
    QFETCH(DownloadFolderState, expected);
    QTemporaryDir tmp;
    // Creates a regular file so that the "a file, not a folder" row names something that exists
    // but is not a directory.
    QFile file(tmp.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The real temporary path is put in place of "{tmp}", so the "there" rows point at a folder
    // that exists.
    folder.replace("{tmp}", tmp.path());
    // Each `Volume` is a root and a label. The mounted roots from the row are added after "/".
    QList<Volume> volumes{{"/", "root"}};
    for (const QString& root : mounted)
        volumes.append({root, "disk"});
    QCOMPARE(downloadFolderState(folder, volumes), expected);
}

void TestDownloadFolder::texts()
{
    // `Present` gives an empty text. The other states give a Japanese sentence, CR LF, and the
    // folder on its own line.
    QCOMPARE(downloadFolderProblemText(DownloadFolderState::Present, "/srv/radio"), QString());
    QCOMPARE(downloadFolderProblemText(DownloadFolderState::Missing, "/srv/radio"),
             QStringLiteral("保存先のフォルダがありません。\r\n/srv/radio"));
    QCOMPARE(downloadFolderProblemText(DownloadFolderState::VolumeAbsent, "/media/u/USB/radio"),
             QStringLiteral("保存先のフォルダが使えません。ドライブが接続されているか確かめてください。\r\n/media/u/USB/radio"));
}

QTEST_GUILESS_MAIN(TestDownloadFolder)
#include "tst_download_folder.moc"
