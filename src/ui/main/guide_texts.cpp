// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/guide_texts.h"

#include "core/dialogs.h"
#include "core/program_info.h"

namespace tolvanir {
namespace {

QList<GuideTopic> buildTopics()
{
    return {
        {QStringLiteral("（概要）"),
         {QStringLiteral("リアルオーディオの放送は、メニューバーの「ﾘｱﾙｵｰﾃﾞｨｵ」から聞くことができます。"),
          QStringLiteral("MP3の放送は、「放送リスト作成」で放送リストを作ってから、"),
          QStringLiteral("聞きたい放送を選んで Enter キーを押すか、ダブルクリックしてください。"),
          QStringLiteral("日付や番組名の後ろには、次の記号が付くことがあります。"),
          QString(),
          QStringLiteral("@ ダウンロード中"),
          QStringLiteral("* ダウンロードして保存されたファイルが存在する"),
          QStringLiteral("# ダウンロード要求")}},
        {QStringLiteral("（MP3の放送を聞く場合）"),
         {QStringLiteral("MP3の放送を聞く方法は二つあります。"),
          QStringLiteral("一つは、ネット上のファイルを保存せずに開く方法です。設定は「しない」です。"),
          QStringLiteral("中国国際放送は、ダウンロードの設定にかかわらず、いつもこの方法で聞きます。"),
          QStringLiteral("もう一つは、ダウンロードして保存してから、すぐにファイルを開く方法です。"),
          QStringLiteral("ブラウザの画面が出ないので、操作が楽になります。"),
          QStringLiteral("保存先は、変更しなければこのソフトのフォルダです。"),
          QStringLiteral("保存の方法は二つから選べます。"),
          QStringLiteral("1　毎回同じファイルに上書きする（設定は「temp.mp3に保存」）"),
          QStringLiteral("2　放送ごとに個別のファイル名で保存し、複数のファイルを残す（設定は「個別名で保存」）")}},
        {QStringLiteral("（ダウンロードして保存するだけの場合）"),
         {QStringLiteral("聞かずにダウンロードだけしたい場合は、放送を選んで「#を付ける」ボタンを押すか、S キーを押してください。"),
          QStringLiteral("受け付けられると、放送の右に # が表示されます。"),
          QStringLiteral("# を消すには、その放送を選んでスペースキーを押してください。"),
          QStringLiteral("ダウンロードは、# の付いた放送、または個別名で保存の設定で印のない放送を、"),
          QStringLiteral("Enter キーかダブルクリックで選んだときに行われます。"),
          QStringLiteral("# を付けた放送は、ダウンロードの設定にかかわらず個別のファイル名で保存されます。")}},
        {QStringLiteral("(保存されたファイルを聞く場合)"),
         {QStringLiteral("保存された放送は、* の付いた放送を Enter キーかダブルクリックで選ぶと再生されます。"),
          QStringLiteral("メニューバーの「MP3(&M)」で開くMP3ファイル画面からも再生できます。"),
          QStringLiteral("この画面には、保存先のMP3ファイルが名前と大きさとともに、新しい順に並びます。"),
          QStringLiteral("並び順は、オプションボタンか、キーボードでは並び替えメニュー（Alt S）で、"),
          QStringLiteral("新しい順と名前順を切り替えられます。"),
          QStringLiteral("ファイルはマウスか上下の矢印キーで選び、Enter キーで再生します。")}},
        {QStringLiteral("(保存したファイルの削除方法）"),
         {QStringLiteral("MP3ファイル画面で、再生するときと同じようにファイルを選び、"),
          QStringLiteral("削除メニュー（Alt D）を使ってください。"),
          QStringLiteral("削除してよいか確認されます。Y で削除し、N で取り消します。")}},
        {QStringLiteral("（保存先の変更方法）"),
         {QStringLiteral("MP3ファイル画面のドライブとフォルダのリストで保存先を選び、"),
          QStringLiteral("保存先変更のコマンド（Alt C）を使ってください。"),
          QStringLiteral("フォルダ名が示されて確認されます。Y か Enter で変更し、N で取り消します。"),
          QStringLiteral("保存先は記録され、次の起動のときにも使われます。"),
          QStringLiteral("空き容量が100MBより少ないドライブへは、空き容量不足のメッセージが出て変更できません。"),
          QStringLiteral("次にこの画面を開くと、新しい保存先が表示されます。")}},
        {QStringLiteral("(リアルオーディオで聞くことのできる放送）"),
         {QStringLiteral("メニューの「ﾘｱﾙｵｰﾃﾞｨｵ」を開くと、次の放送が選べます。"),
          QStringLiteral("Radio 3ZZZ（月曜日の午後に更新されます）"),
          QStringLiteral("中国国際放送の最近一週間分（毎日一時間）"),
          QStringLiteral("バチカン放送の最新の放送（水曜日、木曜日、日曜日）")}},
        {QStringLiteral("視覚障害者用"),
         {QStringLiteral("「ﾌｫｰｶｽ」メニューで、選んだ放送局の日付リストにフォーカスを移せます。"),
          QStringLiteral("「設定」メニューには、ダウンロードの設定（三つの選択肢）と、"),
          QStringLiteral("視覚障害者用メッセージの設定（出力しない、クリップボード、メッセージボックス）があります。"),
          QStringLiteral("F1 キーで、今どこにフォーカスがあるかを知ることができます。"),
          QStringLiteral("「保存先と空き容量」で、保存先のフォルダと空き容量がわかります。")}},
    };
}

}  // namespace

const QList<GuideTopic>& mainGuideTopics()
{
    static const QList<GuideTopic> topics = buildTopics();
    return topics;
}

void showGuide(Dialogs& dialogs, const QStringList& texts, int first, const QString& question)
{
    for (int i = first; i >= 0 && i < texts.size(); ++i) {
        if (i == texts.size() - 1) {
            dialogs.message(texts[i]);
            return;
        }
        if (!dialogs.askYesNo(texts[i] + cr + cr + question))
            return;
    }
}

void showMainGuide(Dialogs& dialogs, int first)
{
    // Each line of a main-window topic ends in a line break, the last too.
    static const QStringList texts = [] {
        QStringList out;
        for (const GuideTopic& topic : mainGuideTopics()) {
            QString text = topic.heading + cr;
            for (const QString& line : topic.lines)
                text += line + cr;
            out.append(text);
        }
        return out;
    }();
    showGuide(dialogs, texts, first, QStringLiteral("続けますか"));
}

}  // namespace tolvanir
