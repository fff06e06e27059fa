// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/directory_mode.h"
#include "app/feed_mode.h"
#include "app/list_mode.h"
#include "core/app_context.h"
#include "core/curl_web_client.h"
#include "core/disk_space.h"
#include "core/language.h"
#include "core/single_instance.h"
#include "core/speech_dispatcher.h"
#include "core/startup.h"
#include "player/mpv_engine.h"
#include "ui/accessible_interfaces.h"
#include "ui/application.h"
#include "ui/menu_keys.h"
#include "ui/qt_services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QFileInfo>

#include <cstdio>

using namespace tolvanir;

namespace {

// The language kept in the settings file; with none kept, the locale's (or
// Japanese where the file was already there). Another language than
// Japanese is kept from now on where the file is new: the file the program
// writes later must not turn the next start to Japanese.
Language startLanguage(Settings& settings)
{
    if (const std::optional<Language> stored = storedLanguage(settings))
        return *stored;
    const bool existed = QFileInfo::exists(settings.path());
    const Language language = defaultLanguage(QProcessEnvironment::systemEnvironment(), existed);
    if (!existed && language != Language::Japanese)
        storeLanguage(settings, language);
    return language;
}

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Help, version and refusals come before any application object, so
    // that they work without a display.
    const Language language = commandLineLanguage(QProcessEnvironment::systemEnvironment(), Settings());
    const CommandLine commandLine = parseCommandLine(arguments, language);
    if (!commandLine.error.isEmpty()) {
        write(stderr, commandLine.error + QLatin1Char('\n') + usageText(language));
        return 2;
    }
    if (commandLine.showHelp) {
        write(stdout, helpText(language));
        return 0;
    }
    if (commandLine.showVersion) {
        write(stdout, versionText());
        return 0;
    }

    if (commandLine.listMode)
        return runListMode(commandLine, language, argc, argv);
    if (!commandLine.directoryWords.isEmpty())
        return runDirectoryMode(commandLine, language, argc, argv);
    if (!commandLine.feedSource.isEmpty() || commandLine.feedsMode || !commandLine.searchWords.isEmpty()
        || !commandLine.importOpmlFile.isEmpty() || commandLine.exportOpml)
        return runFeedMode(commandLine, language, argc, argv);

    MenuKeysApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvanir"));
    // Ties the windows to the desktop entry tolvanir.desktop (name and icon
    // in task lists, Wayland's application id).
    QGuiApplication::setDesktopFileName(QStringLiteral("tolvanir"));
    installAccessibleInterfaces();
    Settings settings;
    NetworkConfig network = NetworkConfig::fromFile(NetworkConfig::chooseFile(commandLine.hostsFile, settings.path()));

    WidgetDialogs dialogs;
    SystemClipboard clipboard;
    WidgetFeedback feedback;
    DesktopOpener opener;
    CurlWebClient web(transferSettingsFor(network));
    StorageDiskSpace disk;
    SystemClock clock;
    ApplicationControl control;
    SpeechDispatcher speech;
    Services services{&dialogs, &clipboard, &feedback, &opener, &web, &disk, &clock, &control, &speech};
    AppContext context(settings, network, services);
    context.translations.apply(startLanguage(context.settings));

    int status = 0;
    {
        SingleInstance instance;
        Application application(context, instance, programFolder());
        if (!application.start())
            return 0;
        status = app.exec();
    }
    // The player's engine shuts down on a thread of its own; the program's
    // end lets it finish, a while at most.
    return endAfterEngineShutdowns(status, 3000);
}
