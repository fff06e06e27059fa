// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/podcasts_focus.h"

#include "core/program_info.h"
#include "ui/main/focus_report.h"

namespace tolvanir {

PodcastsFocusReport podcastsFocusReport(const QString& focusName, const QString& selectedShow,
                                        const QString& selectedEpisode, const QString& selectedResult)
{
    if (focusName == searchListTag()) {
        return {QStringLiteral("フォーカスは検索結果") + cr
                    + (selectedResult.isEmpty() ? QStringLiteral("エピソードは選択されていません。") : selectedResult),
                PodcastsFocusReport::SearchList};
    }
    if (focusName == showListTag()) {
        return {QStringLiteral("フォーカスは番組リスト") + cr
                    + (selectedShow.isEmpty() ? QStringLiteral("番組は選択されていません。") : selectedShow),
                PodcastsFocusReport::ShowList};
    }
    if (focusName == episodeListTag()) {
        return {QStringLiteral("フォーカスはエピソードリスト") + cr
                    + (selectedEpisode.isEmpty() ? QStringLiteral("エピソードは選択されていません。") : selectedEpisode),
                PodcastsFocusReport::EpisodeList};
    }
    if (focusName == urlBoxTag())
        return {QStringLiteral("フォーカスはURL表示テキストボックス　"), PodcastsFocusReport::UrlBox};
    // A tag of another window: said as it is, as the other windows do.
    return {focusName.toLower().section(u' ', 0, 0), PodcastsFocusReport::Unchanged};
}

}  // namespace tolvanir
