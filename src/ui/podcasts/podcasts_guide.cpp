// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/podcasts_guide.h"

#include "ui/main/guide_texts.h"
#include "ui/screen_guides.h"

#include <QCoreApplication>

#include <iterator>

namespace tolvanir {
namespace {

// The context must match the one in every QT_TRANSLATE_NOOP mark of kTopics. The marks only record
// source texts for the translation tools; the lookup happens later with kContext, and a mismatch
// would leave the texts untranslated.
const char* const kContext = "tolvanir::PodcastsGuide";

// The guide's topics in table order. Each entry holds three source texts: a short name, the same
// name with a bullet mark in front, and a body broken into lines with \n and blank lines between
// paragraphs. Adding a topic needs nothing more than a new entry here, since the count, the
// captions and the texts all read this table.
const ScreenGuideTopic kTopics[] = {
    {QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "ポッドキャスト画面の使い方"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "●ポッドキャスト画面の使い方"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide",
                       "この画面では、購読しているエスペラントのポッドキャストの\n"
                       "新しい放送（エピソード）を聞くことができます。\n"
                       "\n"
                       "左の番組リストには、番組ごとに名前、エピソードの数、\n"
                       "いちばん新しいエピソードの日付が表示されます。\n"
                       "右のエピソードリストには、選んだ番組のエピソードが新しい順に、\n"
                       "日付、題名、長さの順で表示されます。\n"
                       "\n"
                       "画面を開くと、前回読み込んだエピソードがすぐに表示され、\n"
                       "そのあと裏で番組を更新します。メニューの「更新」（Alt+U）でも更新できます。\n"
                       "読み込めなかった番組は、まとめて一度だけ知らせます。")},
    {QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "キー操作"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "●キー操作"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide",
                       "番組リストで上下の矢印キーで番組を選び、\n"
                       "右の矢印キーか Enter キーでエピソードリストに移ります。\n"
                       "エピソードリストから左の矢印キーで番組リストに戻ります。\n"
                       "\n"
                       "エピソードを選んで Enter キーを押すか、ダブルクリックすると、\n"
                       "ダウンロードの設定にしたがって再生します。\n"
                       "S キーで#を付け、スペースキーで#を消します。\n"
                       "ダウンロード中は Esc キーで中止できます。\n"
                       "\n"
                       "メニューの「ﾌｫｰｶｽ」（Alt+F）で二つのリストに移れます。\n"
                       "F1 キーでフォーカスの場所と選ばれている行を知らせます。\n"
                       "「戻る」（Alt+R）でメイン画面に戻ります。")},
    {QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "エピソードの保存"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "●エピソードの保存"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide",
                       "個別の名前で保存する設定では、エピソードは保存先のフォルダに、\n"
                       "音声のアドレスの最後の部分の名前で保存されます。\n"
                       "同じ名前のファイルがすでにあるときは、番組名と日付を前に付けます。\n"
                       "ほかのファイルを上書きすることはありません。\n"
                       "\n"
                       "行の最後の印は、日付リストと同じです。\n"
                       "\n"
                       "* 保存されたファイルが存在する\n"
                       "\n"
                       "# ダウンロード要求\n"
                       "\n"
                       "@ ダウンロード中\n"
                       "\n"
                       "#を付けたエピソードは、次のダウンロードのあとに続けて保存されます。\n"
                       "保存したファイルは、MP3ファイル画面でほかのファイルと同じように\n"
                       "再生や削除ができます。")},
    {QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "番組の追加と解除"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "●番組の追加と解除"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide",
                       "メニューの「購読追加」（Alt+A）を選び、番組のフィードのアドレスか、\n"
                       "フィードを案内しているウェブページのアドレスを入力してください。\n"
                       "一度読み込んで確かめてから追加します。\n"
                       "読み込めないときは理由を知らせ、何も追加しません。\n"
                       "\n"
                       "番組リストで番組を選んでメニューの「購読解除」（Alt+D）を選ぶと、\n"
                       "確認のあとで解除します。保存したファイルは残ります。\n"
                       "\n"
                       "メニューの「OPML」（Alt+O）で、ほかのプログラムの購読リストを\n"
                       "読み込んだり、書き出したりできます。")},
    {QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "新着と済、内容"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "●新着と済、内容"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide",
                       "更新で新しく届いたエピソードは、行の初めに「新」が付きます。\n"
                       "番組リストには、番組ごとに新着の数が表示されます。\n"
                       "再生するか、ダウンロードするか、メニューの「ｴﾋﾟｿｰﾄﾞ」（Alt+E）の\n"
                       "「新着の印を消す」を選ぶと、「新」は消えます。\n"
                       "\n"
                       "最後まで聞いたエピソードは、行の最後の印の前に「済」が付きます。\n"
                       "「済の印を付ける」「済の印を消す」でも変えられます。\n"
                       "番組のすべてのエピソードの印は、メニューの「番組」（Alt+B）で変えられます。\n"
                       "「新着のある番組を先に並べる」を選ぶと、新着のある番組が先頭に来ます。\n"
                       "\n"
                       "エピソードを選んで I キーを押すと、題名、日付、長さ、説明、\n"
                       "チャプター、リンクが表示されます。上下の矢印キーで一行ずつ読めます。\n"
                       "Esc キーで閉じると、元の行に戻ります。")},
    {QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "検索と自動ダウンロード"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide", "●検索と自動ダウンロード"),
     QT_TRANSLATE_NOOP("tolvanir::PodcastsGuide",
                       "Ctrl+F キーか、メニューの「検索」（Alt+K）で探す言葉を入力すると、\n"
                       "すべての番組から、題名か説明にその言葉を含むエピソードを探します。\n"
                       "エスペラントの字は、ĉ のほか、cx のような x 方式や、\n"
                       "字上符のない c でも探せます。大文字と小文字は区別しません。\n"
                       "検索結果では、Enter キー、S キー、スペースキー、I キーが\n"
                       "エピソードリストと同じように使えます。Esc キーで元のリストに戻ります。\n"
                       "\n"
                       "番組は、メニューの「設定」（Alt+S）で決めた間隔（初めは 6 時間）ごとに\n"
                       "自動で更新されます。0 にすると、自動では更新しません。\n"
                       "\n"
                       "メニューの「番組」で「新しいエピソードを自動でダウンロード」を選んだ番組は、\n"
                       "個別の名前で保存する設定のとき、新しいエピソードを自動でダウンロードします。\n"
                       "保存先の空き容量が、設定した量（初めは 1 GB）を下回りそうなときは、\n"
                       "ダウンロードを止めて知らせます。")},
};

}  // namespace

int podcastsGuideTopicCount()
{
    // std::size is taken over the table, so the count follows it: six entries give 6.
    return int(std::size(kTopics));
}

// `topic` is an index into kTopics, from 0 to podcastsGuideTopicCount() - 1. The caption is looked
// up with kContext, like the texts.
QString podcastsGuideCaption(int topic)
{
    return guideTopicCaption(kContext, kTopics, topic);
}

QStringList podcastsGuideTexts()
{
    // The texts come from the whole table with kContext, so podcastsGuideTexts and
    // showPodcastsGuide work from the same topics.
    return guideTopicTexts(kContext, kTopics);
}

void showPodcastsGuide(Dialogs& dialogs, int first)
{
    // `first` is passed on unchanged to showGuide with all the topics' texts. The prompt to read
    // on is translated here under the same context; the translation tools can find it because it
    // is a literal in a QCoreApplication::translate call, not a QT_TRANSLATE_NOOP mark.
    showGuide(dialogs, podcastsGuideTexts(), first,
              QCoreApplication::translate("tolvanir::PodcastsGuide", " 続きを読みますか？"));
}

}  // namespace tolvanir
