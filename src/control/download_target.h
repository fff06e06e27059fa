// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/choice.h"
#include "playback/download_job.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tolvanir {

class Listening;
enum class Marker;

// What a target asks to be downloaded: the request, or why it cannot be.
struct DownloadOrder {
    std::optional<DownloadJob::Request> request;  // without its timeout and disk
    // Told in a box when there is no request; empty: the target is gone
    // (its show removed meanwhile), and nothing is told.
    QString refusal;
};

// One line of some source that the download queue works on (a broadcast of
// a date list, an episode of a show...). It says what choosing it does,
// where it is downloaded from and to, carries the marker of its line, and
// takes the saved file. The queue does the rest.
class DownloadTarget {
public:
    virtual ~DownloadTarget() = default;

    virtual Marker marker() const = 0;
    virtual void setMarker(Marker marker) = 0;

    // What Enter does to it, by its marker and the download mode, while
    // other work runs or not.
    virtual Choice choice(DownloadMode mode, bool workRunning) const = 0;
    // It is chosen with Enter for anything but a refusal.
    virtual void chosen() {}
    // Plays it without a download (`action` says whether by its address or
    // its saved file); returns the text of a refusal, empty when it plays.
    virtual QString open(ChoiceAction action, Listening& listening) = 0;

    // The download it asks for: to temp.mp3 or to a file of its own.
    virtual DownloadOrder order(bool toTemporaryFile) = 0;
    // The batch has come to it: its window may show it.
    virtual void reached() {}
    // The file is saved at `path` (temp.mp3 leaves no "*").
    virtual void saved(const QString& path) = 0;
};

// The walk of a source over its reserved lines during one batch.
class ReservedScan {
public:
    virtual ~ReservedScan() = default;
    // The next line to download; null when the source has none left.
    virtual std::unique_ptr<DownloadTarget> next() = 0;
};

// A source of downloads as the batch sees it: the lines reserved with "#"
// (or by the source's own rule) that the batch downloads in turn. What a
// source lets the listener do (choose, reserve) it asks of the queue.
class DownloadSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // A fresh walk over the reserved lines, for a batch that reaches this
    // source.
    virtual std::unique_ptr<ReservedScan> scanReserved() = 0;
};

}  // namespace tolvanir
