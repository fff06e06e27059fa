// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/feed_mode.h"
#include "app/list_mode.h"
#include "core/app_context.h"
#include "core/curl_web_client.h"
#include "core/disk_space.h"
#include "core/single_instance.h"
#include "core/speech_dispatcher.h"
#include "core/startup.h"
#include "player/mpv_engine.h"
#include "ui/application.h"
#include "ui/menu_keys.h"
#include "ui/qt_services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

#include <cstdio>

using namespace tolvanir;

namespace {

// Qt's own texts (dialog buttons, network errors) in Japanese when available.
void installQtTranslation(QApplication& app, QTranslator& translator)
{
    if (translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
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
    const MessageLanguage language = messageLanguage(QProcessEnvironment::systemEnvironment());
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
        return runListMode(commandLine, argc, argv);
    if (!commandLine.feedSource.isEmpty() || commandLine.feedsMode || !commandLine.searchWords.isEmpty()
        || !commandLine.importOpmlFile.isEmpty() || commandLine.exportOpml)
        return runFeedMode(commandLine, argc, argv);

    MenuKeysApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvanir"));
    // Ties the windows to the desktop entry tolvanir.desktop (name and icon
    // in task lists, Wayland's application id).
    QGuiApplication::setDesktopFileName(QStringLiteral("tolvanir"));
    QTranslator translator;
    installQtTranslation(app, translator);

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

    int status = 0;
    {
        SingleInstance instance;
        Application application(context, instance, programFolder());
        if (!application.start())
            return 0;
        status = app.exec();
    }
    // The player's engine shuts down on a thread of its own; the program's
    // end lets it finish (its sound device closed cleanly), a while at most.
    MpvEngine::waitForShutdowns(3000);
    return status;
}
