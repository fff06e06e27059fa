// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curl_web_client.h"
#include "lists/date_list.h"
#include "support/fakes.h"
#include "support/loopback_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tolvanir::test {

// Date lists over a download folder, a loopback server named "audio" serving
// bodies of chosen sizes, recording fakes and a recording main window.
struct PlaybackHarness {
    PlaybackHarness() : env(settingsDir.path())
    {
        server.addSite("audio");
        env.context.svc.web = &client;
        env.context.net.setDownloadTimeoutSeconds(10);
        env.context.state.hozon = folder.path();
        env.context.state.mes = "1";
        env.context.state.listsMade = 1;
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

    // Appends an entry with its address; returns its index.
    int add(int station, const QString& text, const QString& address, const QString& page = QString())
    {
        lists[station].append(text, address, page);
        return lists[station].count() - 1;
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
};

}  // namespace tolvanir::test
