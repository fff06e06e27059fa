// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preferences.h"

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_numbers.h"

#include <algorithm>

namespace tolvanir {
namespace {

// Key names in the settings file; Settings keeps them all in its one section.
const QString kDownloadModeKey = QStringLiteral("mp3");
const QString kAnnouncementModeKey = QStringLiteral("mes");
const QString kDownloadFolderKey = QStringLiteral("hozon");
const QString kPlaybackMethodKey = QStringLiteral("saisei");
const QString kContinuousPlayKey = QStringLiteral("tsuzuke");
const QString kRefreshHoursKey = QStringLiteral("koshin");
const QString kFreeSpaceKey = QStringLiteral("aki");
const QString kNewsFirstKey = QStringLiteral("shinchaku");

// A stored whole number within [least, most]; the default for anything else.
qint64 storedWholeNumber(const Settings& file, const QString& key, qint64 least, qint64 most, qint64 defaultValue)
{
    // iniRead has already trimmed the text, so a stored " 6" converts; a missing key reads as
    // empty text, fails the conversion and gives the default.
    const QString text = file.iniRead(key, QString());
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // For the refresh hours, "200" is above 168 and gives 6; "-1" and "6.5" (not a whole number)
    // give 6 too.
    return ok && value >= least && value <= most ? value : defaultValue;
}

}  // namespace

DownloadMode downloadModeFromText(const QString& text)
{
    // Traced: 2.5 is TempFile, 0.5 and any negative are Open, 1 and 1.9 are TempFile, and only
    // exactly 2 gives IndividualNames.
    const double value = leadingNumber(text);
    if (value > 2)
        return DownloadMode::TempFile;
    if (value < 1)
        return DownloadMode::Open;
    return value < 2 ? DownloadMode::TempFile : DownloadMode::IndividualNames;
}

AnnouncementMode announcementModeFromText(const QString& text)
{
    const double value = leadingNumber(text);
    if (value == 0)
        return AnnouncementMode::None;
    if (value == 1)
        return AnnouncementMode::Clipboard;
    if (value == 2)
        return AnnouncementMode::MessageBox;
    if (value == 3)
        return AnnouncementMode::Speech;
    return AnnouncementMode::Other;
}

void Preferences::readModes()
{
    // Defaults when a key is absent: "0" gives Open, "1" gives Clipboard.
    m_downloadMode = downloadModeFromText(m_file->iniRead(kDownloadModeKey, QStringLiteral("0")));
    m_announcementMode = announcementModeFromText(m_file->iniRead(kAnnouncementModeKey, QStringLiteral("1")));
    m_playbackMethod = leadingNumber(m_file->iniRead(kPlaybackMethodKey, QStringLiteral("0"))) == 1
        ? PlaybackMethod::System
        : PlaybackMethod::BuiltIn;
    m_continuousPlay = leadingNumber(m_file->iniRead(kContinuousPlayKey, QStringLiteral("0"))) == 1;
}

void Preferences::setPlaybackMethod(PlaybackMethod method)
{
    if (method == m_playbackMethod)
        return;
    m_playbackMethod = method;
    m_file->iniWrite(kPlaybackMethodKey, numberText(int(method)));
}

void Preferences::setContinuousPlay(bool on)
{
    if (on == m_continuousPlay)
        return;
    m_continuousPlay = on;
    m_file->iniWrite(kContinuousPlayKey, numberText(on ? 1 : 0));
}

void Preferences::readDownloadFolder(const QString& programFolder)
{
    // Cached here; downloadFolder() returns this copy until setDownloadFolder replaces it.
    m_downloadFolder = storedDownloadFolder(*m_file, programFolder);
}

QString Preferences::storedDownloadFolder(const Settings& file, const QString& programFolder)
{
    // The default is worked out, with its folder checks, before the read, even when the key is
    // stored; a stored folder loses surrounding blanks to iniRead.
    return file.iniRead(kDownloadFolderKey, defaultDownloadFolder(programFolder));
}

void Preferences::setDownloadMode(DownloadMode mode)
{
    m_downloadMode = mode;
    m_file->iniWrite(kDownloadModeKey, numberText(int(mode)));
}

void Preferences::setAnnouncementMode(AnnouncementMode mode)
{
    // Other is never written, so a stored value out of range stays in the file until a real mode
    // is chosen.
    if (mode == m_announcementMode || mode == AnnouncementMode::Other)
        return;
    m_announcementMode = mode;
    m_file->iniWrite(kAnnouncementModeKey, numberText(int(mode)));
}

int Preferences::refreshHours() const
{
    // Read from the file on every call, not cached; the accepted range is 0 to 168 hours.
    return int(storedWholeNumber(*m_file, kRefreshHoursKey, 0, kMostRefreshHours, kDefaultRefreshHours));
}

void Preferences::setRefreshHours(int hours)
{
    // Clamped, not refused: 200 is written as 168, and -3 as 0.
    m_file->iniWrite(kRefreshHoursKey, numberText(std::clamp(hours, 0, kMostRefreshHours)));
}

qint64 Preferences::freeSpaceMegabytes() const
{
    return storedWholeNumber(*m_file, kFreeSpaceKey, 0, kMostFreeSpaceMegabytes, kDefaultFreeSpaceMegabytes);
}

void Preferences::setFreeSpaceMegabytes(qint64 megabytes)
{
    // The explicit qint64 gives clamp's three arguments one type; 2^31 megabytes is written as
    // 2^30.
    m_file->iniWrite(kFreeSpaceKey, numberText(std::clamp<qint64>(megabytes, 0, kMostFreeSpaceMegabytes)));
}

bool Preferences::showsNewsFirst() const
{
    // Only a stored 1 is on; 2 is out of range and gives off.
    return storedWholeNumber(*m_file, kNewsFirstKey, 0, 1, 0) == 1;
}

void Preferences::setShowsNewsFirst(bool on)
{
    m_file->iniWrite(kNewsFirstKey, numberText(on ? 1 : 0));
}

void Preferences::setDownloadFolder(const QString& folder)
{
    m_downloadFolder = folder;
    // Written as given; the folder is not checked for existence or for whether it can be written.
    m_file->iniWrite(kDownloadFolderKey, folder);
}

}  // namespace tolvanir
