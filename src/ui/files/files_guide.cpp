// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/files_guide.h"

#include "ui/main/guide_texts.h"
#include "ui/screen_guides.h"

#include <QCoreApplication>

#include <iterator>

namespace tolvanir {
namespace {

// Must equal the context used in kTopics and in showFilesGuide, or the lookups miss the catalogue.
const char* const kContext = "tolvanir::FilesGuide";

// These are only marked for translation. Each entry has three texts: the menu caption, the
// heading, and the body. They are translated under kContext when asked for, so the guide appears
// in the language chosen at that moment. The array order is the menu order that `first` indexes.
// The fifth topic's limit of 100MB matches the check in changeDownloadFolder.
const ScreenGuideTopic kTopics[] = {
    {QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "保存されているMP3ファイルの再生方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "●保存されているMP3ファイルの再生方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide",
                       "ファイルリストには、選ばれているフォルダのMP3ファイルの\n"
                       "名前と大きさが表示されます。\n"
                       "\n"
                       "「名前順」のオプションボタンを選ぶとファイル名の順に、\n"
                       "「作成日 降順」を選ぶと新しい順に並びます。\n"
                       "メニューの「並び替え」（Alt+S）でも同じことができます。\n"
                       "\n"
                       "聞きたいファイルを選んで Enter キーを押すか、\n"
                       "ダブルクリックしてください。\n"
                       "\n"
                       "フォルダは、はじめは保存先のフォルダです。\n"
                       "ほかのフォルダやドライブは、左のリストで選びます。")},
    {QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "MP３ファイルの削除の方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "●MP3ファイルの削除方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide",
                       "再生するときと同じようにファイルを選んでから、\n"
                       "メニューの「削除」（Alt+D）を選んでください。\n"
                       "\n"
                       "ファイル名に続けて、削除してよいかの確認が出ます。\n"
                       "Y で削除し、N で取り消します。")},
    {QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "フォルダの変更方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "●ファイルリストに表示するフォルダの変更方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide",
                       "フォルダリストでフォルダ名をクリックする（上下の矢印キーで選ぶ）と、\n"
                       "そのフォルダのMP3ファイル名がファイルリストに表示されます。\n"
                       "\n"
                       "ダブルクリックすると、フォルダリストには、そのフォルダを中心に、\n"
                       "上に親のフォルダ、下にサブフォルダが表示されます。")},
    {QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "ドライブの変更"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "●ドライブの変更"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide",
                       "ドライブリストでドライブ名を選び、\n"
                       "ダブルクリックするか Enter キーを押してください。\n"
                       "\n"
                       "そのあとは、前の項目と同じようにフォルダを変更します。")},
    {QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "保存先の変更方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide", "●保存先の変更方法"),
     QT_TRANSLATE_NOOP("tolvanir::FilesGuide",
                       "新しい保存先が表示中のフォルダと違うときは、\n"
                       "まず前の項目のようにフォルダを変更してから、\n"
                       "メニューの「保存先変更」（Alt+C）を選んでください。\n"
                       "\n"
                       "ドライブの空き容量が100MBより少ないときは、そのことが表示され、\n"
                       "保存先は変わりません。\n"
                       "\n"
                       "そうでなければ、フォルダ名とともに確認が出ます。\n"
                       "Y か Enter で変更し、N で取り消します。\n"
                       "\n"
                       "保存先は記録され、次の起動のときにも使われます。")},
};

}  // namespace

int filesGuideTopicCount()
{
    // Taken from the array's size, so adding a topic updates the count.
    return int(std::size(kTopics));
}

QString filesGuideCaption(int topic)
{
    // Translated on each call, not cached.
    return guideTopicCaption(kContext, kTopics, topic);
}

QStringList filesGuideTexts()
{
    // Rebuilt on every call, so a language change since the last call is reflected.
    return guideTopicTexts(kContext, kTopics);
}

void showFilesGuide(Dialogs& dialogs, int first)
{
    // The continuation question is translated under the same context and passed for the boxes that
    // go on to the next topic.
    showGuide(dialogs, filesGuideTexts(), first,
              QCoreApplication::translate("tolvanir::FilesGuide", " 続きを読みますか？"));
}

}  // namespace tolvanir
