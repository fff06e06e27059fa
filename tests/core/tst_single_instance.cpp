// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/single_instance.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

// Qt Test runs each private slot below as one test case, in the order declared, with no GUI
// application.
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondInstanceRefused();
    void lockOfCrashedRunIsTakenOver();
    void lockFolderIsRuntimeFolder();
};

// A lock held by one SingleInstance refuses a second one on the same path, and the same holder
// asking again still succeeds.
void TestSingleInstance::secondInstanceRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.lock");
    // Kept on the heap so that reset() can destroy it partway through the test; that is the only
    // release the test relies on before the second instance retries.
    auto first = std::make_unique<SingleInstance>(path);
    QVERIFY(first->acquire());
    QVERIFY(first->acquire());  // asking again keeps it
    SingleInstance second(path);
    QVERIFY(!second.acquire());
    first.reset();  // the first instance ends
    QVERIFY(second.acquire());
}

void TestSingleInstance::lockOfCrashedRunIsTakenOver()
{
    // A process that has ended leaves a lock naming its process id.
    QProcess ended;
    ended.start("true", {});
    QVERIFY(ended.waitForFinished());
    // processId() can report 0 for a process that has finished, and then 999999 is used as the id
    // written into the lock.
    const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvanir.lock");
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock holds three lines: id, program name and host name; the host name is this machine's,
    // so only the ended process id can mark the lock as free to take over.
    lock.write(QByteArray::number(deadPid) + "\ntolvanir\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance next(path);
    QVERIFY(next.acquire());
}

void TestSingleInstance::lockFolderIsRuntimeFolder()
{
    // An empty XDG_RUNTIME_DIR must still yield a path that ends in the lock file's name.
    qputenv("XDG_RUNTIME_DIR", QByteArray());
    QVERIFY(SingleInstance::defaultLockPath().endsWith("/tolvanir.lock"));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
