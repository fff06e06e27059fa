// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/podcasts_focus.h"

#include "core/program_info.h"
#include "ui/main/focus_report.h"

#include <QCoreApplication>

namespace tolvanir {
namespace {

// The lookup uses the same context as the QT_TRANSLATE_NOOP marks below, so that the marked source
// texts are found in the translations.
QString translated(const char* source)
{
    return QCoreApplication::translate("tolvanir::PodcastsFocus", source);
}

// Where the focus is, then the selected line or that none is selected.
QString placeAndLine(const char* place, const char* noLine, const QString& line)
{
    // With an empty selected line, the result is the translated place, cr, and the translated text
    // saying nothing is selected.
    return translated(place) + cr + (line.isEmpty() ? translated(noLine) : line);
}

}  // namespace

// The tag decides which of the selected lines is used; the other two are ignored. The target tells
// the caller which list was reported.
PodcastsFocusReport podcastsFocusReport(const QString& focusName, const QString& selectedShow,
                                        const QString& selectedEpisode, const QString& selectedResult)
{
    // Tags are compared exactly, with case counting.
    if (focusName == searchListTag()) {
        return {placeAndLine(QT_TRANSLATE_NOOP("tolvanir::PodcastsFocus", "フォーカスは検索結果"),
                             QT_TRANSLATE_NOOP("tolvanir::PodcastsFocus", "エピソードは選択されていません。"), selectedResult),
                PodcastsFocusReport::SearchList};
    }
    if (focusName == showListTag()) {
        return {placeAndLine(QT_TRANSLATE_NOOP("tolvanir::PodcastsFocus", "フォーカスは番組リスト"),
                             QT_TRANSLATE_NOOP("tolvanir::PodcastsFocus", "番組は選択されていません。"), selectedShow),
                PodcastsFocusReport::ShowList};
    }
    if (focusName == episodeListTag()) {
        return {placeAndLine(QT_TRANSLATE_NOOP("tolvanir::PodcastsFocus", "フォーカスはエピソードリスト"),
                             QT_TRANSLATE_NOOP("tolvanir::PodcastsFocus", "エピソードは選択されていません。"), selectedEpisode),
                PodcastsFocusReport::EpisodeList};
    }
    // The URL box report is translated text only, with no selected line. Any tag not matched above
    // ends in the fallback below, which lowercases it and keeps only its first space-separated
    // word.
    if (focusName == urlBoxTag())
        return {translated(QT_TRANSLATE_NOOP("tolvanir::PodcastsFocus", "フォーカスはURL表示テキストボックス　")),
                PodcastsFocusReport::UrlBox};
    // A tag of another window: said as it is, as the other windows do.
    return {focusName.toLower().section(u' ', 0, 0), PodcastsFocusReport::Unchanged};
}

}  // namespace tolvanir
