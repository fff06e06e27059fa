// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/list_mode.h"

#include "app/command_line.h"
#include "app/console_lines.h"
#include "core/network_config.h"
#include "core/curl_web_client.h"
#include "core/preferences.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/translations.h"
#include "lists/date_list.h"
#include "lists/list_building_job.h"
#include "lists/list_report.h"
#include "lists/page_failures.h"
#include "lists/station_choice.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

namespace tolvanir {
namespace {

// Runs the list building run to its end; each page that failed is told on
// standard error as it fails, with its station and host.
void buildLists(BroadcastLists& lists, WebClient& web, const NetworkConfig& net, const QString& downloadFolder,
                const StationChoice& stations)
{
    // The run works on the lists passed in, so the caller reads the results from them once this
    // function returns.
    ListBuildingJob run(lists, web, net, downloadFolder, stations);
    QObject::connect(&run, &ListBuildingJob::pageFailed,
                     [](const PageFailure& failure) { writeLine(stderr, pageFailureLine(failure)); });
    // The loop is connected before start() because the run may finish inside start(); the
    // isFinished() check below keeps exec() from waiting for a finished signal that has already
    // been sent.
    QEventLoop loop;
    QObject::connect(&run, &Job::finished, &loop, &QEventLoop::quit);
    run.start();
    if (!run.isFinished())
        loop.exec();
}

}  // namespace

int runListMode(const CommandLine& commandLine, Language language, int argc, char* argv[])
{
    // Created first, because the event loop in buildLists and QCoreApplication::translate below
    // both need an application object.
    QCoreApplication app(argc, argv);
    Translations translations;
    translations.apply(language);
    Settings settings;
    // Without a window, a settings file that cannot be read is reported as a line on standard
    // error.
    settings.setUnreadableReport([](const QString& text) { writeLine(stderr, text); });
    const NetworkConfig net = NetworkConfig::fromFile(NetworkConfig::chooseFile(commandLine.hostsFile, settings.path()));
    const QString downloadFolder = Preferences::storedDownloadFolder(settings, programFolder());

    CurlWebClient web(transferSettingsFor(net));
    // The stations chosen in the windows, unless the command line asks for all.
    const StationChoice stations = commandLine.allStations ? StationChoice() : readStationChoice(settings);
    BroadcastLists lists;
    buildLists(lists, web, net, downloadFolder, stations);

    // The report is printed even when every list is empty, and it is flushed before the error line
    // so that the two streams come out in order.
    const QByteArray report = listReport(lists);
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    std::fflush(stdout);
    // The exit code is 1 only when no list got a single entry; lists built from only some pages
    // still give 0.
    if (!lists.anyEntries()) {
        writeLine(stderr, QCoreApplication::translate("tolvanir::ListMode", "リストが作成できません"));
        return 1;
    }
    return 0;
}

}  // namespace tolvanir
