// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/guide_texts.h"

#include "core/dialogs.h"
#include "core/program_info.h"

#include <QCoreApplication>

namespace tolvanir {
namespace {

// The topics as (heading, lines), the lines in one text each so that every
// language can word a topic as a whole; "\n" ends a line.
const char* const kTopics[][2] = {
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "（概要）"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "リアルオーディオの放送は、メニューバーの「ﾘｱﾙｵｰﾃﾞｨｵ」から聞くことができます。\n"
                       "MP3の放送は、「放送リスト作成」で放送リストを作ってから、\n"
                       "聞きたい放送を選んで Enter キーを押すか、ダブルクリックしてください。\n"
                       "日付や番組名の後ろには、次の記号が付くことがあります。\n"
                       "\n"
                       "@ ダウンロード中\n"
                       "* ダウンロードして保存されたファイルが存在する\n"
                       "# ダウンロード要求")},
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "（MP3の放送を聞く場合）"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "MP3の放送を聞く方法は二つあります。\n"
                       "一つは、ネット上のファイルを保存せずに開く方法です。設定は「しない」です。\n"
                       "中国国際放送は、ダウンロードの設定にかかわらず、いつもこの方法で聞きます。\n"
                       "もう一つは、ダウンロードして保存してから、すぐにファイルを開く方法です。\n"
                       "ブラウザの画面が出ないので、操作が楽になります。\n"
                       "保存先は、変更しなければこのソフトのフォルダです。\n"
                       "保存の方法は二つから選べます。\n"
                       "1　毎回同じファイルに上書きする（設定は「temp.mp3に保存」）\n"
                       "2　放送ごとに個別のファイル名で保存し、複数のファイルを残す（設定は「個別名で保存」）")},
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "（ダウンロードして保存するだけの場合）"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "聞かずにダウンロードだけしたい場合は、放送を選んで「#を付ける」ボタンを押すか、S キーを押してください。\n"
                       "受け付けられると、放送の右に # が表示されます。\n"
                       "# を消すには、その放送を選んでスペースキーを押してください。\n"
                       "ダウンロードは、# の付いた放送、または個別名で保存の設定で印のない放送を、\n"
                       "Enter キーかダブルクリックで選んだときに行われます。\n"
                       "# を付けた放送は、ダウンロードの設定にかかわらず個別のファイル名で保存されます。")},
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "(保存されたファイルを聞く場合)"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "保存された放送は、* の付いた放送を Enter キーかダブルクリックで選ぶと再生されます。\n"
                       "メニューバーの「MP3(&M)」で開くMP3ファイル画面からも再生できます。\n"
                       "この画面には、保存先のMP3ファイルが名前と大きさとともに、新しい順に並びます。\n"
                       "並び順は、オプションボタンか、キーボードでは並び替えメニュー（Alt S）で、\n"
                       "新しい順と名前順を切り替えられます。\n"
                       "ファイルはマウスか上下の矢印キーで選び、Enter キーで再生します。")},
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "(保存したファイルの削除方法）"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "MP3ファイル画面で、再生するときと同じようにファイルを選び、\n"
                       "削除メニュー（Alt D）を使ってください。\n"
                       "削除してよいか確認されます。Y で削除し、N で取り消します。")},
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "（保存先の変更方法）"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "MP3ファイル画面のドライブとフォルダのリストで保存先を選び、\n"
                       "保存先変更のコマンド（Alt C）を使ってください。\n"
                       "フォルダ名が示されて確認されます。Y か Enter で変更し、N で取り消します。\n"
                       "保存先は記録され、次の起動のときにも使われます。\n"
                       "空き容量が100MBより少ないドライブへは、空き容量不足のメッセージが出て変更できません。\n"
                       "次にこの画面を開くと、新しい保存先が表示されます。")},
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "(リアルオーディオで聞くことのできる放送）"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "メニューの「ﾘｱﾙｵｰﾃﾞｨｵ」を開くと、次の放送が選べます。\n"
                       "Radio 3ZZZ（月曜日の午後に更新されます）\n"
                       "中国国際放送の最近一週間分（毎日一時間）\n"
                       "バチカン放送の最新の放送（水曜日、木曜日、日曜日）")},
    {QT_TRANSLATE_NOOP("tolvanir::MainGuide", "視覚障害者用"),
     QT_TRANSLATE_NOOP("tolvanir::MainGuide",
                       "「ﾌｫｰｶｽ」メニューで、選んだ放送局の日付リストにフォーカスを移せます。\n"
                       "「設定」メニューには、ダウンロードの設定（三つの選択肢）と、\n"
                       "視覚障害者用メッセージの設定（出力しない、クリップボード、メッセージボックス）があります。\n"
                       "F1 キーで、今どこにフォーカスがあるかを知ることができます。\n"
                       "「保存先と空き容量」で、保存先のフォルダと空き容量がわかります。")},
};

QString translated(const char* source)
{
    // The context must match the one in kTopics' QT_TRANSLATE_NOOP entries; with any other context
    // no translation is found and the Japanese source comes back.
    return QCoreApplication::translate("tolvanir::MainGuide", source);
}

}  // namespace

QList<GuideTopic> mainGuideTopics()
{
    QList<GuideTopic> topics;
    // Each topic's lines are translated as one text and split afterwards, so a translation may
    // have more or fewer lines than the source. An empty line, such as the blank one in the first
    // topic, becomes an empty element.
    for (const auto& [heading, lines] : kTopics)
        topics.append({translated(heading), translated(lines).split(QLatin1Char('\n'))});
    return topics;
}

void showGuide(Dialogs& dialogs, const QStringList& texts, int first, const QString& question)
{
    // If `first` is negative or past the end, nothing is shown. With 8 texts, first = 6 asks on
    // text 6 and, on Yes, shows text 7 as a plain message; first = 7 shows one message only.
    for (int i = first; i >= 0 && i < texts.size(); ++i) {
        if (i == texts.size() - 1) {
            // The last text ends the loop here, so the loop condition only matters for a `first`
            // that is out of range.
            dialogs.message(texts[i]);
            return;
        }
        // The question follows two line breaks, and No ends the guide at once.
        if (!dialogs.askYesNo(texts[i] + cr + cr + question))
            return;
    }
}

void showMainGuide(Dialogs& dialogs, int first)
{
    // Each line of a main-window topic ends in a line break, the last too.
    QStringList texts;
    for (const GuideTopic& topic : mainGuideTopics()) {
        // The heading and every line, the last included, are followed by a line break.
        QString text = topic.heading + cr;
        for (const QString& line : topic.lines)
            text += line + cr;
        texts.append(text);
    }
    // The question is translated when the guide is shown, in the language on at that moment.
    showGuide(dialogs, texts, first, QCoreApplication::translate("tolvanir::MainGuide", "続けますか"));
}

}  // namespace tolvanir
