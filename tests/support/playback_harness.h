// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/app_controller.h"
#include "control/broadcast_downloads.h"
#include "core/curl_web_client.h"
#include "lists/date_list.h"
#include "support/entries.h"
#include "support/fakes.h"
#include "support/loopback_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tolvanir::test {

// Date lists over a download folder, a loopback server named "audio" serving
// bodies of chosen sizes, recording fakes, a recording main window and the
// controller that works on them.
struct PlaybackHarness {
    PlaybackHarness() : env(settingsDir.path())
    {
        server.addSite("audio");
        env.context.svc.web = &client;
        env.context.net.setDownloadTimeoutSeconds(10);
        env.context.prefs.readModes();  // no settings file: the clipboard, mode 0
        env.context.prefs.readDownloadFolder(folder.path());
        lists.setBuilt();
        controller.downloads().addSource(&broadcasts);
    }

    // Serves `size` bytes of `fill` at the path; slowly when chunkDelayMs > 0.
    QString serve(const QString& path, qint64 size, char fill = 'm', int chunkDelayMs = 0)
    {
        Reply reply;
        reply.contentType = "audio/mpeg";
        reply.body = QByteArray(size, fill);
        if (chunkDelayMs > 0) {
            reply.chunkSize = int(std::max<qint64>(1, size / 5));
            reply.chunkDelayMs = chunkDelayMs;
        }
        server.setReply("audio", path, reply);
        return url(path);
    }

    QString url(const QString& path) const { return server.url("audio", path); }

    // Appends an entry, written as the user sees it ("ondo#": reserved),
    // with its address; returns its index.
    int add(int station, const QString& text, const QString& address, const QString& page = QString())
    {
        return appendShown(lists[station], text, address, page);
    }

    // Chooses an entry as Enter does, then lets the work that follows run to
    // its end.
    void choose(int station, int index)
    {
        broadcasts.choose(station, index);
        settle();
    }

    // Lets the work run until nothing runs any more.
    bool settle(int timeoutMs = 30000)
    {
        return QTest::qWaitFor(
            [this] {
                const WorkState state = controller.workState();
                return state == WorkState::Idle || state == WorkState::Ended;
            },
            timeoutMs);
    }

    QString saved(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QStringList audioRequests() const
    {
        QStringList out;
        for (const QString& r : server.requests())
            out.append(r.mid(QStringLiteral("audio ").size()));
        return out;
    }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    QTemporaryDir settingsDir;
    QTemporaryDir folder;
    LoopbackServer server;
    CurlWebClient client;
    FakeEnvironment env;
    BroadcastLists lists;
    RecordingMainWindow window;
    AppController controller{env.context, lists, window};
    BroadcastDownloads broadcasts{env.context, lists, window, controller.downloads()};
};

}  // namespace tolvanir::test
