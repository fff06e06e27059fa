// SPDX-License-Identifier: GPL-3.0-or-later
// Lists a folder of 10,000 MP3 files as the saved-file screen does (read the
// folder, make the lines, sort them newest first and by name) and compares
// the time with `ls -l` on the same folder. Prints both medians and the
// ratio. Usage: bench_file_list [FILES]
#include "ui/files/mp3_file_list.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tolvanir;

namespace {

// Nine runs, an odd count, so the median below is a single measured value and not an average of
// two.
constexpr int kRuns = 9;

// Sorts its own copy and takes the element at size/2; with nine values that is index 4, the fifth
// fastest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void makeFolder(const QString& folder, int files)
{
    const QDateTime start(QDate(2010, 1, 1), QTime(0, 0));
    for (int i = 0; i < files; ++i) {
        // Numbers are zero-padded to five digits (broadcast-00042.mp3), so name order equals
        // number order up to 99,999 files.
        QFile f(QStringLiteral("%1/broadcast-%2.mp3").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
        // Each file gets a distinct size, for example i = 2 gives 1000 + 1994 = 2994 bytes.
        f.resize(1000 + 997LL * i);
        // The hour offset (i * 7919) % files scatters the times, so newest-first order differs
        // from name order: with 10,000 files, file 1 lies 7919 hours after the start and file 2
        // lies 5838.
        f.setFileTime(start.addSecs(3600LL * ((i * 7919) % files)), QFileDevice::FileModificationTime);
    }
}

double listMilliseconds(const QString& folder, FileOrder order)
{
    // The timing covers reading the folder, sorting and filling the model, the whole path of the
    // screen.
    QElapsedTimer timer;
    timer.start();
    Mp3FileList model;
    model.reset(sortedLines(readMp3Files(folder), order));
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (model.count() == 0)
        std::fprintf(stderr, "nothing listed\n");
    return ms;
}

double lsMilliseconds(const QString& folder)
{
    QProcess ls;
    // Output goes to the null device, so terminal writing is left out, while process start-up
    // stays in the time.
    ls.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    ls.start(QStringLiteral("ls"), {QStringLiteral("-l"), folder});
    ls.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // A non-numeric or smaller argument gives at least one file.
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    makeFolder(dir.path(), files);

    std::vector<double> newest, byName, ls;
    // The three measurements take turns within each run, so passing load on the machine falls on
    // all of them alike.
    for (int run = 0; run < kRuns; ++run) {
        newest.push_back(listMilliseconds(dir.path(), FileOrder::NewestFirst));
        byName.push_back(listMilliseconds(dir.path(), FileOrder::ByName));
        ls.push_back(lsMilliseconds(dir.path()));
    }
    const double lsMedian = median(ls);
    std::printf("%d MP3 files, median of %d runs\n", files, kRuns);
    std::printf("ls -l            %8.2f ms\n", lsMedian);
    std::printf("list newest first %7.2f ms  ratio %.2f\n", median(newest), median(newest) / lsMedian);
    std::printf("list by name     %8.2f ms  ratio %.2f\n", median(byName), median(byName) / lsMedian);
    return 0;
}
