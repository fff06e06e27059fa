// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/directory_mode.h"

#include "app/command_line.h"
#include "app/console_lines.h"
#include "core/curl_web_client.h"
#include "core/network_config.h"
#include "core/settings.h"
#include "core/translations.h"
#include "directories/directory_answers.h"
#include "directories/directory_search.h"
#include "lists/list_report.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

namespace tolvanir {
namespace {

// The fields are in the order the header gives. A negative episode count becomes an empty field.
// Each field goes through escapedField, as the list mode's fields do, before the fields are joined
// with tabs.
QString showLine(const DirectoryShow& show)
{
    const QStringList fields = {show.directories.join(QLatin1Char(',')),
                                show.title,
                                show.author,
                                show.episodes >= 0 ? QString::number(show.episodes) : QString(),
                                show.language,
                                show.feedUrl};
    QStringList escaped;
    for (const QString& field : fields)
        escaped.append(escapedField(field));
    return escaped.join(QLatin1Char('\t'));
}

}  // namespace

int runDirectoryMode(const CommandLine& commandLine, Language language, int argc, char* argv[])
{
    // The application object must exist before translations are applied and before the event loop
    // runs.
    QCoreApplication app(argc, argv);
    Translations translations;
    translations.apply(language);
    const Settings settings;
    // The hosts file comes from --hosts, or otherwise is chosen by NetworkConfig next to the
    // settings file.
    const NetworkConfig network =
        NetworkConfig::fromFile(NetworkConfig::chooseFile(commandLine.hostsFile, settings.path()));
    CurlWebClient web(transferSettingsFor(network));
    QList<DirectoryService> services;
    // One service for each directory allDirectories gives, each built from the same network
    // settings.
    for (const Directory directory : allDirectories())
        services.append({directory, directoryService(network, directory)});
    DirectorySearch search(web, commandLine.directoryWords, services, network.pageTimeoutSeconds());
    QEventLoop loop;
    QObject::connect(&search, &Job::finished, &loop, &QEventLoop::quit);
    search.start();
    // start may finish at once. If finished was already emitted, quit would never reach the loop,
    // so exec runs only while the search is still going.
    if (!search.isFinished())
        loop.exec();
    // Failures are written to standard error before any show is printed.
    for (const DirectoryFailure& failure : search.failures())
        writeLine(stderr, QStringLiteral("tolvanir: ") + directoryName(failure.directory) + QStringLiteral(": ")
                              + escapedField(failure.reason));
    const QList<DirectoryShow> shows = search.shows();
    for (const DirectoryShow& show : shows)
        writeLine(stdout, showLine(show));
    // The result is 1 when no show came back, whether or not any directory failed.
    return shows.isEmpty() ? 1 : 0;
}

}  // namespace tolvanir
