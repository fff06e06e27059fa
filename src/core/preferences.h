// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

class Settings;

// What choosing a broadcast does (key "mp3").
enum class DownloadMode {
    Open = 0,             // hand its address to the system
    TempFile = 1,         // download it to temp.mp3, then play it
    IndividualNames = 2,  // download it under its own name, keep it, play it
};

// Where announcements for screen-reader users go (key "mes").
enum class AnnouncementMode {
    None = 0,
    Clipboard = 1,
    MessageBox = 2,
    Speech = 3,
    Other,  // a stored value that is none of these: announces nothing
};

// How recordings are played (key "saisei"): the built-in player, or the
// system's (the program that the desktop opens audio with).
enum class PlaybackMethod {
    BuiltIn = 0,
    System = 1,
};

// The stored download mode: the number the text starts with; above 2 is 1,
// below 0 is 0, a text that is no number 0.
DownloadMode downloadModeFromText(const QString& text);

// The stored announcement mode, compared as a number: 1.0 and " 1" are the
// clipboard, a word is 0 (none), 5 or 2.5 announce nothing.
AnnouncementMode announcementModeFromText(const QString& text);

// The user's three preferences, typed, over the settings file. Each key is
// read by one function and written by one, which keep the file's format
// (numbers with their leading blank: "mp3= 2") and handle a value out of
// range. An unreadable file is never written (see Settings).
class Preferences {
public:
    explicit Preferences(Settings& file) : m_file(&file) {}

    // Start-up: the two modes (the download mode normalised), the playback
    // method (any stored value but 1 is the built-in player) and whether
    // episodes play on (only 1 is on).
    void readModes();
    // The main window's load: the download folder, by default the program's
    // folder (or, where that cannot be written, the user's music or home
    // folder).
    void readDownloadFolder(const QString& programFolder);

    DownloadMode downloadMode() const { return m_downloadMode; }
    PlaybackMethod playbackMethod() const { return m_playbackMethod; }
    // At an episode's end, the next one of the show plays (key "tsuzuke").
    bool continuousPlay() const { return m_continuousPlay; }
    AnnouncementMode announcementMode() const { return m_announcementMode; }
    const QString& downloadFolder() const { return m_downloadFolder; }

    // Stores the mode and writes it, also when it is the same (the
    // normalised mode is written back at every start).
    void setDownloadMode(DownloadMode mode);
    // Stores the mode and writes it, only when it differs from the current one.
    void setAnnouncementMode(AnnouncementMode mode);
    // Store the setting and write it, only when it differs: a file that
    // never had these keys keeps its bytes until the user changes one.
    void setPlaybackMethod(PlaybackMethod method);
    void setContinuousPlay(bool on);
    // Stores the folder and writes it.
    void setDownloadFolder(const QString& folder);

    // The download folder the settings file names, without storing it.
    static QString storedDownloadFolder(const Settings& file, const QString& programFolder);

    // The podcasts' settings, each read from the file when asked for and
    // written when set (keys "koshin", "aki" and "shinchaku"). A stored
    // value out of its range, or no number, gives the default.
    static constexpr int kDefaultRefreshHours = 6;
    static constexpr int kMostRefreshHours = 24 * 7;
    static constexpr qint64 kDefaultFreeSpaceMegabytes = 1024;
    static constexpr qint64 kMostFreeSpaceMegabytes = 1024 * 1024 * 1024;
    // Every show refreshed every this many hours while the program runs; 0: never.
    int refreshHours() const;
    void setRefreshHours(int hours);
    // The free space the automatic downloads leave in the download folder.
    qint64 freeSpaceMegabytes() const;
    void setFreeSpaceMegabytes(qint64 megabytes);
    // The show list sorted by news: shows with new episodes first.
    bool showsNewsFirst() const;
    void setShowsNewsFirst(bool on);

private:
    Settings* m_file;
    DownloadMode m_downloadMode = DownloadMode::Open;
    AnnouncementMode m_announcementMode = AnnouncementMode::None;
    PlaybackMethod m_playbackMethod = PlaybackMethod::BuiltIn;
    bool m_continuousPlay = false;
    QString m_downloadFolder;
};

}  // namespace tolvanir
