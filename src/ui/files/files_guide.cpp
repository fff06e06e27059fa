// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/files_guide.h"

#include "core/program_info.h"
#include "ui/main/guide_texts.h"

namespace tolvanir {
namespace {

QString topicText(const QString& heading, const QStringList& body)
{
    return (QStringList{heading, QString()} + body).join(cr);
}

}  // namespace

QStringList filesGuideCaptions()
{
    return {QStringLiteral("保存されているMP3ファイルの再生方法"), QStringLiteral("MP３ファイルの削除の方法"),
            QStringLiteral("フォルダの変更方法"), QStringLiteral("ドライブの変更"),
            QStringLiteral("保存先の変更方法")};
}

QStringList filesGuideTexts()
{
    return {
        topicText(QStringLiteral("●保存されているMP3ファイルの再生方法"),
                  {QStringLiteral("ファイルリストには、選ばれているフォルダのMP3ファイルの"),
                   QStringLiteral("名前と大きさが表示されます。"),
                   QString(),
                   QStringLiteral("「名前順」のオプションボタンを選ぶとファイル名の順に、"),
                   QStringLiteral("「作成日 降順」を選ぶと新しい順に並びます。"),
                   QStringLiteral("メニューの「並び替え」（Alt+S）でも同じことができます。"),
                   QString(),
                   QStringLiteral("聞きたいファイルを選んで Enter キーを押すか、"),
                   QStringLiteral("ダブルクリックしてください。"),
                   QString(),
                   QStringLiteral("フォルダは、はじめは保存先のフォルダです。"),
                   QStringLiteral("ほかのフォルダやドライブは、左のリストで選びます。")}),
        topicText(QStringLiteral("●MP3ファイルの削除方法"),
                  {QStringLiteral("再生するときと同じようにファイルを選んでから、"),
                   QStringLiteral("メニューの「削除」（Alt+D）を選んでください。"),
                   QString(),
                   QStringLiteral("ファイル名に続けて、削除してよいかの確認が出ます。"),
                   QStringLiteral("Y で削除し、N で取り消します。")}),
        topicText(QStringLiteral("●ファイルリストに表示するフォルダの変更方法"),
                  {QStringLiteral("フォルダリストでフォルダ名をクリックする（上下の矢印キーで選ぶ）と、"),
                   QStringLiteral("そのフォルダのMP3ファイル名がファイルリストに表示されます。"),
                   QString(),
                   QStringLiteral("ダブルクリックすると、フォルダリストには、そのフォルダを中心に、"),
                   QStringLiteral("上に親のフォルダ、下にサブフォルダが表示されます。")}),
        topicText(QStringLiteral("●ドライブの変更"),
                  {QStringLiteral("ドライブリストでドライブ名を選び、"),
                   QStringLiteral("ダブルクリックするか Enter キーを押してください。"),
                   QString(),
                   QStringLiteral("そのあとは、前の項目と同じようにフォルダを変更します。")}),
        topicText(QStringLiteral("●保存先の変更方法"),
                  {QStringLiteral("新しい保存先が表示中のフォルダと違うときは、"),
                   QStringLiteral("まず前の項目のようにフォルダを変更してから、"),
                   QStringLiteral("メニューの「保存先変更」（Alt+C）を選んでください。"),
                   QString(),
                   QStringLiteral("ドライブの空き容量が100MBより少ないときは、そのことが表示され、"),
                   QStringLiteral("保存先は変わりません。"),
                   QString(),
                   QStringLiteral("そうでなければ、フォルダ名とともに確認が出ます。"),
                   QStringLiteral("Y か Enter で変更し、N で取り消します。"),
                   QString(),
                   QStringLiteral("保存先は記録され、次の起動のときにも使われます。")}),
    };
}

void showFilesGuide(Dialogs& dialogs, int first)
{
    static const QStringList texts = filesGuideTexts();
    showGuide(dialogs, texts, first, QStringLiteral(" 続きを読みますか？"));
}

}  // namespace tolvanir
