// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/disk_space.h"
#include "control/main_window_view.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

namespace tolvanir::test {

// Records every box; Yes/No questions are answered from a queue (Yes when empty).
class RecordingDialogs : public Dialogs {
public:
    void message(const QString& text) override
    {
        messages.append(text);
        if (onMessage)
            onMessage(text);
    }
    bool askYesNo(const QString& text) override
    {
        questions.append(text);
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        prompts.append(title + QLatin1Char('|') + prompt + QLatin1Char('|') + defaultText);
        return inputs.isEmpty() ? QString() : inputs.takeFirst();
    }
    int choose(const QString& prompt, const QString& title, const QStringList& items, int current) override
    {
        prompts.append(title + QLatin1Char('|') + prompt + QLatin1Char('|') + QString::number(items.size()) + QLatin1Char('|')
                       + QString::number(current));
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }

    QStringList messages;
    QStringList questions;
    QList<bool> answers;
    QStringList prompts;
    QStringList inputs;
    QList<int> choices;  // the answers of choose(), -1 (cancelled) when empty
    std::function<void(const QString&)> onMessage;
};

class RecordingClipboard : public Clipboard {
public:
    void setText(const QString& text) override { texts.append(text); }
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }
    QStringList texts;
};

// Records what was spoken and in which language; `reachable` false plays a
// service that is not there. `lost()` hands back the texts taken but not
// delivered, as a service that went away meanwhile does; `noVoice()` tells
// the callers that the service had no voice for their language.
class RecordingSpeech : public Speech {
public:
    bool say(const QString& text, const QString& language, Undelivered undelivered, NoVoice noVoice) override
    {
        ++attempts;
        if (!reachable)
            return false;
        said.append(text);
        languages.append(language);
        taken.append({text, std::move(undelivered)});
        voiceless.append({language, std::move(noVoice)});
        return true;
    }
    void lost()
    {
        for (auto& [text, undelivered] : std::exchange(taken, {}))
            undelivered(text);
        said.clear();
        languages.clear();
    }
    void noVoice()
    {
        for (auto& [language, tell] : std::exchange(voiceless, {})) {
            if (tell)
                tell(language);
        }
    }
    QStringList said;
    QStringList languages;  // each text's, in the same order
    bool reachable = true;
    int attempts = 0;

private:
    QList<std::pair<QString, Undelivered>> taken;
    QList<std::pair<QString, NoVoice>> voiceless;
};

class RecordingFeedback : public UserFeedback {
public:
    void beep() override { ++beeps; }
    void setBusyPointer(bool on) override
    {
        busy = on;
        pointerChanges.append(on);
    }
    int beeps = 0;
    bool busy = false;
    QList<bool> pointerChanges;
};

class RecordingOpener : public Opener {
public:
    void open(const QString& target) override { opened.append(target); }
    QStringList opened;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2013, 3, 12), QTime(22, 0, 0));
};

class FakeDiskSpace : public DiskSpace {
public:
    ClusterInfo clusters(const QString& folder) override
    {
        asked.append(folder);
        return info;
    }
    QList<Volume> volumes() override { return volumeList; }
    ClusterInfo info;
    QStringList asked;
    QList<Volume> volumeList{Volume{QStringLiteral("/"), QStringLiteral("root")}};
};

class RecordingProgramControl : public ProgramControl {
public:
    void endProgram() override { ++ends; }
    int ends = 0;
};

// The main window's controls as plain values; selections by station.
class RecordingMainWindow : public MainWindowView {
public:
    void setFreeSpaceText(const QString& text) override { freeSpaceText = text; }
    void setUrlText(const QString& text) override
    {
        urlText = text;
        urlTexts.append(text);
    }
    void setStatusText(const LiveText& text) override
    {
        status = text;
        statusText = text.text();
        statusTexts.append(statusText);
        if (onStatus)
            onStatus(statusText);
    }
    void setProgress(qint64 received, qint64 total) override
    {
        progressReceived = received;
        progressTotal = total;
        progress.append({received, total});
    }
    int selectedEntry(int station) const override { return selected.value(station, -1); }
    void selectEntry(int station, int index) override { selected[station] = index; }
    void focusDateList(int station) override { focused.append(station); }
    void setBuildButtonEnabled(bool enabled) override { buildEnabled = enabled; }
    void enableDateList(int station) override
    {
        if (!enabledLists.contains(station))
            enabledLists.append(station);
    }
    void showListsBuilt() override { listsBuilt = true; }

    QString freeSpaceText;
    QString urlText;
    QStringList urlTexts;
    LiveText status;  // the last, as it reads in the language on
    QString statusText;
    QStringList statusTexts;
    std::function<void(const QString&)> onStatus;  // called as each status text is shown
    qint64 progressReceived = 0;
    qint64 progressTotal = 0;
    QList<std::pair<qint64, qint64>> progress;  // every update, in order
    QHash<int, int> selected;
    QList<int> focused;
    bool buildEnabled = true;
    QList<int> enabledLists;  // in the order they were enabled
    bool listsBuilt = false;
};

// A context over recording fakes, a settings file in the given folder and
// the given hosts.
struct FakeEnvironment {
    explicit FakeEnvironment(const QString& settingsFolder, NetworkConfig network = NetworkConfig());

    RecordingDialogs dialogs;
    RecordingClipboard clipboard;
    RecordingSpeech speech;
    RecordingFeedback feedback;
    RecordingOpener opener;
    FakeDiskSpace disk;
    FixedClock clock;
    RecordingProgramControl program;
    AppContext context;
};

}  // namespace tolvanir::test
