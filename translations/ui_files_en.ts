<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::FilesGuide</name>
    <message>
        <source>保存されているMP3ファイルの再生方法</source>
        <translation>Playing saved MP3 files</translation>
    </message>
    <message>
        <source>●保存されているMP3ファイルの再生方法</source>
        <translation>●Playing saved MP3 files</translation>
    </message>
    <message>
        <source>ファイルリストには、選ばれているフォルダのMP3ファイルの
名前と大きさが表示されます。

「名前順」のオプションボタンを選ぶとファイル名の順に、
「作成日 降順」を選ぶと新しい順に並びます。
メニューの「並び替え」（Alt+S）でも同じことができます。

聞きたいファイルを選んで Enter キーを押すか、
ダブルクリックしてください。

フォルダは、はじめは保存先のフォルダです。
ほかのフォルダやドライブは、左のリストで選びます。</source>
        <translation>The file list shows the name and size of each MP3 file
in the selected folder.

The option &quot;By name&quot; sorts the files by their names,
the option &quot;Newest first&quot; puts the newest files at the top.
The menu &quot;Sort&quot; (Alt+S) does the same.

Select the file you want to hear and press Enter,
or double-click it.

At first the folder is the download folder.
You choose other folders and drives in the lists on the left.</translation>
    </message>
    <message>
        <source>MP３ファイルの削除の方法</source>
        <translation>Deleting MP3 files</translation>
    </message>
    <message>
        <source>●MP3ファイルの削除方法</source>
        <translation>●Deleting MP3 files</translation>
    </message>
    <message>
        <source>再生するときと同じようにファイルを選んでから、
メニューの「削除」（Alt+D）を選んでください。

ファイル名に続けて、削除してよいかの確認が出ます。
Y で削除し、N で取り消します。</source>
        <translation>Select the file as you would to play it,
then choose &quot;Delete&quot; (Alt+D) in the menu.

You hear the file&apos;s name and are asked whether to delete it.
Y deletes it, N keeps it.</translation>
    </message>
    <message>
        <source>フォルダの変更方法</source>
        <translation>Changing the folder</translation>
    </message>
    <message>
        <source>●ファイルリストに表示するフォルダの変更方法</source>
        <translation>●Changing the folder of the file list</translation>
    </message>
    <message>
        <source>フォルダリストでフォルダ名をクリックする（上下の矢印キーで選ぶ）と、
そのフォルダのMP3ファイル名がファイルリストに表示されます。

ダブルクリックすると、フォルダリストには、そのフォルダを中心に、
上に親のフォルダ、下にサブフォルダが表示されます。</source>
        <translation>When you select a folder in the folder list (with the Up and Down
arrow keys, or with a click), the file list shows its MP3 files.
Enter takes you to the file list.

The Right arrow key or a double-click opens the folder:
the folder list then shows the folders that hold it above it,
and its subfolders below it.
The Left arrow key takes you to the drive list.</translation>
    </message>
    <message>
        <source>ドライブの変更</source>
        <translation>Changing the drive</translation>
    </message>
    <message>
        <source>●ドライブの変更</source>
        <translation>●Changing the drive</translation>
    </message>
    <message>
        <source>ドライブリストでドライブ名を選び、
ダブルクリックするか Enter キーを押してください。

そのあとは、前の項目と同じようにフォルダを変更します。</source>
        <translation>Select a drive in the drive list
and double-click it or press Enter.

Then change the folder as in the previous topic.</translation>
    </message>
    <message>
        <source>保存先の変更方法</source>
        <translation>Changing the download folder</translation>
    </message>
    <message>
        <source>●保存先の変更方法</source>
        <translation>●Changing the download folder</translation>
    </message>
    <message>
        <source>新しい保存先が表示中のフォルダと違うときは、
まず前の項目のようにフォルダを変更してから、
メニューの「保存先変更」（Alt+C）を選んでください。

ドライブの空き容量が100MBより少ないときは、そのことが表示され、
保存先は変わりません。

そうでなければ、フォルダ名とともに確認が出ます。
Y か Enter で変更し、N で取り消します。

保存先は記録され、次の起動のときにも使われます。</source>
        <translation>If the new download folder is not the folder shown,
first change the folder as in the previous topics,
then choose &quot;Change download folder&quot; (Alt+C) in the menu.

If the drive has less than 100 MB of free space, you are told so,
and the download folder stays as it is.

Otherwise you hear the folder&apos;s name and are asked to confirm.
Y or Enter changes the download folder, N keeps it.

The program remembers the download folder for the next start too.</translation>
    </message>
    <message>
        <source> 続きを読みますか？</source>
        <translation>Read the next topic?</translation>
    </message>
</context>
<context>
    <name>tolvanir::FilesScreen</name>
    <message>
        <source>%1を削除しますか</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>The file cannot be deleted</translation>
    </message>
    <message>
        <source>フォルダがありません。保存先は変更できません。</source>
        <translation>The folder does not exist. The download folder cannot be changed.</translation>
    </message>
    <message>
        <source>%1ﾄﾞﾗｲﾌﾞの空容量は %2MBです。</source>
        <translation>Free space on the drive %1: %2 MB.</translation>
    </message>
    <message>
        <source>空き容量が不足のため変更できません。</source>
        <translation>There is not enough free space, so the download folder cannot be changed.</translation>
    </message>
    <message>
        <source>変更先は現在と同じです </source>
        <translation>This is already the download folder.</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ先を %1 に変更しますか？</source>
        <translation>Change the download folder to %1?</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ名を入力してください</source>
        <translation>Type the name of the new folder</translation>
    </message>
    <message>
        <source>%1ﾄﾞﾗｲﾌﾞ</source>
        <translation>drive %1</translation>
    </message>
    <message>
        <source>保存先を %1 に変更しました。</source>
        <translation>The download folder is now %1.</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽはﾌｫﾙﾀﾞﾘｽﾄです。</source>
        <translation>Focus on the folder list. </translation>
    </message>
    <message>
        <source>選択されているのは&#x3000;%1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。</source>
        <translation>Focus on the drive list. </translation>
    </message>
    <message>
        <source>選択されているﾄﾞﾗｲﾌﾞは%1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>並び替えオプションボタン</source>
        <translation>sort order options</translation>
    </message>
    <message>
        <source>作成日降順</source>
        <translation>newest first</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>by name</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>files</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>folders</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>drives</translation>
    </message>
    <message>
        <source>他</source>
        <translation>other</translation>
    </message>
    <message>
        <source>フォーカス移動オプションボタン</source>
        <translation>focus options</translation>
    </message>
    <message>
        <source>フォーカスはファイルリスト</source>
        <translation>Focus on the file list</translation>
    </message>
    <message>
        <source>MP３ファイルはありません。 </source>
        <translation>There are no MP3 files here.</translation>
    </message>
    <message>
        <source>選択されているファイルは </source>
        <translation>Selected file:</translation>
    </message>
    <message>
        <source>フォーカスはフォルダリストです。</source>
        <translation>Focus on the folder list.</translation>
    </message>
    <message>
        <source>選択されているフォルダは </source>
        <translation>Selected folder:</translation>
    </message>
    <message>
        <source>フォーカスはドライブリストです。</source>
        <translation>Focus on the drive list.</translation>
    </message>
    <message>
        <source>選択されているドライブは </source>
        <translation>Selected drive: </translation>
    </message>
    <message>
        <source>フォーカスは%1</source>
        <translation>Focus: %1</translation>
    </message>
    <message numerus="yes">
        <source>MP３ファイルの数は  %n。</source>
        <translation>
            <numerusform>There is %n MP3 file.</numerusform>
            <numerusform>There are %n MP3 files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvanir::FilesWindow</name>
    <message>
        <source>tolvanir&#x3000;MP3ファイル画面</source>
        <translation>tolvanir - MP3 files</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽ</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>ﾄﾞﾗｲﾌﾞ</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>並び替え</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>作成日 降順(&amp;T)</source>
        <translation>Newes&amp;t first</translation>
    </message>
    <message>
        <source>名前順(&amp;N)</source>
        <translation>By &amp;name</translation>
    </message>
    <message>
        <source>ドライブリスト</source>
        <translation>Drive list</translation>
    </message>
    <message>
        <source>フォルダリスト</source>
        <translation>Folder list</translation>
    </message>
    <message>
        <source>ファイルリスト</source>
        <translation>File list</translation>
    </message>
    <message>
        <source>フォーカス(&amp;F)</source>
        <translation>&amp;Focus</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに移動(&amp;0)</source>
        <translation>&amp;0 To the file list</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞに移動(&amp;1)</source>
        <translation>&amp;1 To the folder list</translation>
    </message>
    <message>
        <source>ﾄﾞﾗｲﾌﾞに移動(&amp;2)</source>
        <translation>&amp;2 To the drive list</translation>
    </message>
    <message>
        <source>保存先変更(&amp;C)</source>
        <translation>&amp;Change download folder</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ作成(&amp;M)</source>
        <translation>Ne&amp;w folder</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>並び替え(&amp;S)</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>作成日順</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>ｶﾞｲﾄﾞ(&amp;G)</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>戻る(&amp;R)</source>
        <translation>&amp;Back</translation>
    </message>
</context>
</TS>
