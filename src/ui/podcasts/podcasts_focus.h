// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The focus tags the podcast screen's lists record.
inline QString showListTag() { return QStringLiteral("showList"); }
inline QString episodeListTag() { return QStringLiteral("episodeList"); }
inline QString searchListTag() { return QStringLiteral("searchList"); }

// The F1 report of the podcast screen: where the focus is, then on a line
// of its own the selected line of that list (the show with its episode
// count, the episode's whole line, or the search result's), or that none
// is selected. The URL box is reported as the main window's is.
struct PodcastsFocusReport {
    enum Target { Unchanged, ShowList, EpisodeList, SearchList, UrlBox };
    QString text;
    Target target = Unchanged;
};

PodcastsFocusReport podcastsFocusReport(const QString& focusName, const QString& selectedShow,
                                        const QString& selectedEpisode, const QString& selectedResult = QString());

}  // namespace tolvanir
