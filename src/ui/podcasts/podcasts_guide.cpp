// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/podcasts_guide.h"

#include "core/program_info.h"
#include "ui/main/guide_texts.h"

namespace tolvanir {
namespace {

QString topicText(const QString& heading, const QStringList& body)
{
    return (QStringList{heading, QString()} + body).join(cr);
}

}  // namespace

QStringList podcastsGuideCaptions()
{
    return {QStringLiteral("ポッドキャスト画面の使い方"), QStringLiteral("キー操作"),
            QStringLiteral("エピソードの保存"), QStringLiteral("番組の追加と解除"),
            QStringLiteral("新着と済、内容"), QStringLiteral("検索と自動ダウンロード")};
}

QStringList podcastsGuideTexts()
{
    return {
        topicText(QStringLiteral("●ポッドキャスト画面の使い方"),
                  {QStringLiteral("この画面では、購読しているエスペラントのポッドキャストの"),
                   QStringLiteral("新しい放送（エピソード）を聞くことができます。"),
                   QString(),
                   QStringLiteral("左の番組リストには、番組ごとに名前、エピソードの数、"),
                   QStringLiteral("いちばん新しいエピソードの日付が表示されます。"),
                   QStringLiteral("右のエピソードリストには、選んだ番組のエピソードが新しい順に、"),
                   QStringLiteral("日付、題名、長さの順で表示されます。"),
                   QString(),
                   QStringLiteral("画面を開くと、前回読み込んだエピソードがすぐに表示され、"),
                   QStringLiteral("そのあと裏で番組を更新します。メニューの「更新」（Alt+U）でも更新できます。"),
                   QStringLiteral("読み込めなかった番組は、まとめて一度だけ知らせます。")}),
        topicText(QStringLiteral("●キー操作"),
                  {QStringLiteral("番組リストで上下の矢印キーで番組を選び、"),
                   QStringLiteral("右の矢印キーか Enter キーでエピソードリストに移ります。"),
                   QStringLiteral("エピソードリストから左の矢印キーで番組リストに戻ります。"),
                   QString(),
                   QStringLiteral("エピソードを選んで Enter キーを押すか、ダブルクリックすると、"),
                   QStringLiteral("ダウンロードの設定にしたがって再生します。"),
                   QStringLiteral("S キーで#を付け、スペースキーで#を消します。"),
                   QStringLiteral("ダウンロード中は Esc キーで中止できます。"),
                   QString(),
                   QStringLiteral("メニューの「ﾌｫｰｶｽ」（Alt+F）で二つのリストに移れます。"),
                   QStringLiteral("F1 キーでフォーカスの場所と選ばれている行を知らせます。"),
                   QStringLiteral("「戻る」（Alt+R）でメイン画面に戻ります。")}),
        topicText(QStringLiteral("●エピソードの保存"),
                  {QStringLiteral("個別の名前で保存する設定では、エピソードは保存先のフォルダに、"),
                   QStringLiteral("音声のアドレスの最後の部分の名前で保存されます。"),
                   QStringLiteral("同じ名前のファイルがすでにあるときは、番組名と日付を前に付けます。"),
                   QStringLiteral("ほかのファイルを上書きすることはありません。"),
                   QString(),
                   QStringLiteral("行の最後の印は、日付リストと同じです。"),
                   QString(),
                   QStringLiteral("* 保存されたファイルが存在する"),
                   QString(),
                   QStringLiteral("# ダウンロード要求"),
                   QString(),
                   QStringLiteral("@ ダウンロード中"),
                   QString(),
                   QStringLiteral("#を付けたエピソードは、次のダウンロードのあとに続けて保存されます。"),
                   QStringLiteral("保存したファイルは、MP3ファイル画面でほかのファイルと同じように"),
                   QStringLiteral("再生や削除ができます。")}),
        topicText(QStringLiteral("●番組の追加と解除"),
                  {QStringLiteral("メニューの「購読追加」（Alt+A）を選び、番組のフィードのアドレスか、"),
                   QStringLiteral("フィードを案内しているウェブページのアドレスを入力してください。"),
                   QStringLiteral("一度読み込んで確かめてから追加します。"),
                   QStringLiteral("読み込めないときは理由を知らせ、何も追加しません。"),
                   QString(),
                   QStringLiteral("番組リストで番組を選んでメニューの「購読解除」（Alt+D）を選ぶと、"),
                   QStringLiteral("確認のあとで解除します。保存したファイルは残ります。"),
                   QString(),
                   QStringLiteral("メニューの「OPML」（Alt+O）で、ほかのプログラムの購読リストを"),
                   QStringLiteral("読み込んだり、書き出したりできます。")}),
        topicText(QStringLiteral("●新着と済、内容"),
                  {QStringLiteral("更新で新しく届いたエピソードは、行の初めに「新」が付きます。"),
                   QStringLiteral("番組リストには、番組ごとに新着の数が表示されます。"),
                   QStringLiteral("再生するか、ダウンロードするか、メニューの「ｴﾋﾟｿｰﾄﾞ」（Alt+E）の"),
                   QStringLiteral("「新着の印を消す」を選ぶと、「新」は消えます。"),
                   QString(),
                   QStringLiteral("最後まで聞いたエピソードは、行の最後の印の前に「済」が付きます。"),
                   QStringLiteral("「済の印を付ける」「済の印を消す」でも変えられます。"),
                   QStringLiteral("番組のすべてのエピソードの印は、メニューの「番組」（Alt+B）で変えられます。"),
                   QStringLiteral("「新着のある番組を先に並べる」を選ぶと、新着のある番組が先頭に来ます。"),
                   QString(),
                   QStringLiteral("エピソードを選んで I キーを押すと、題名、日付、長さ、説明、"),
                   QStringLiteral("チャプター、リンクが表示されます。上下の矢印キーで一行ずつ読めます。"),
                   QStringLiteral("Esc キーで閉じると、元の行に戻ります。")}),
        topicText(QStringLiteral("●検索と自動ダウンロード"),
                  {QStringLiteral("Ctrl+F キーか、メニューの「検索」（Alt+K）で探す言葉を入力すると、"),
                   QStringLiteral("すべての番組から、題名か説明にその言葉を含むエピソードを探します。"),
                   QStringLiteral("エスペラントの字は、ĉ のほか、cx のような x 方式や、"),
                   QStringLiteral("字上符のない c でも探せます。大文字と小文字は区別しません。"),
                   QStringLiteral("検索結果では、Enter キー、S キー、スペースキー、I キーが"),
                   QStringLiteral("エピソードリストと同じように使えます。Esc キーで元のリストに戻ります。"),
                   QString(),
                   QStringLiteral("番組は、メニューの「設定」（Alt+S）で決めた間隔（初めは 6 時間）ごとに"),
                   QStringLiteral("自動で更新されます。0 にすると、自動では更新しません。"),
                   QString(),
                   QStringLiteral("メニューの「番組」で「新しいエピソードを自動でダウンロード」を選んだ番組は、"),
                   QStringLiteral("個別の名前で保存する設定のとき、新しいエピソードを自動でダウンロードします。"),
                   QStringLiteral("保存先の空き容量が、設定した量（初めは 1 GB）を下回りそうなときは、"),
                   QStringLiteral("ダウンロードを止めて知らせます。")}),
    };
}

void showPodcastsGuide(Dialogs& dialogs, int first)
{
    static const QStringList texts = podcastsGuideTexts();
    showGuide(dialogs, texts, first, QStringLiteral(" 続きを読みますか？"));
}

}  // namespace tolvanir
