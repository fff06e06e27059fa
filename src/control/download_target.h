// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

class BroadcastLists;
class Podcasts;
enum class Marker;

// What a download works on: a broadcast of a date list or an episode of a
// show. It shows the download's marker, and takes the saved file.
class DownloadTarget {
public:
    virtual ~DownloadTarget() = default;

    virtual Marker marker() const = 0;
    virtual void setMarker(Marker marker) = 0;
    // The file is saved at `path` (temp.mp3 leaves no "*").
    virtual void saved(const QString& path) = 0;
};

// An entry of a station's date list (its place never changes).
class BroadcastTarget : public DownloadTarget {
public:
    BroadcastTarget(BroadcastLists& lists, int station, int index);
    Marker marker() const override;
    void setMarker(Marker marker) override;
    void saved(const QString& path) override;

private:
    BroadcastLists& m_lists;
    int m_station;
    int m_index;
};

// An episode of a show, found by its feed and audio addresses each time
// (a refresh inserts rows above it; a show may be removed meanwhile). Its
// saved file is written into the record of episode files.
class EpisodeTarget : public DownloadTarget {
public:
    EpisodeTarget(Podcasts& podcasts, QString feedUrl, QString audioUrl, QString downloadFolder);
    Marker marker() const override;
    void setMarker(Marker marker) override;
    void saved(const QString& path) override;

private:
    Podcasts& m_podcasts;
    QString m_feedUrl;
    QString m_audioUrl;
    QString m_folder;
};

}  // namespace tolvanir
