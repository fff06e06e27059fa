<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::FocusReport</name>
    <message>
        <source>ﾌｫｰｶｽは</source>
        <translation>Focus on </translation>
    </message>
    <message>
        <source>日付は選択されていません。 </source>
        <translation>No date is selected.</translation>
    </message>
    <message>
        <source>フォーカスは日付作成ボタン&#x3000;</source>
        <translation>Focus on the Make Broadcast Lists button</translation>
    </message>
    <message>
        <source>フォーカスは#を付けるボタン</source>
        <translation>Focus on the Mark with # button</translation>
    </message>
    <message>
        <source>フォーカスは%1のホームページ表示ボタン</source>
        <translation>Focus on the button that opens the home page of %1</translation>
    </message>
    <message>
        <source>フォーカスはURL表示テキストボックス&#x3000;</source>
        <translation>Focus on the URL text box</translation>
    </message>
</context>
<context>
    <name>tolvanir::MainGuide</name>
    <message>
        <source>（概要）</source>
        <translation>(Overview)</translation>
    </message>
    <message>
        <source>リアルオーディオの放送は、メニューバーの「ﾘｱﾙｵｰﾃﾞｨｵ」から聞くことができます。
MP3の放送は、「放送リスト作成」で放送リストを作ってから、
聞きたい放送を選んで Enter キーを押すか、ダブルクリックしてください。
日付や番組名の後ろには、次の記号が付くことがあります。

@ ダウンロード中
* ダウンロードして保存されたファイルが存在する
# ダウンロード要求</source>
        <translation>RealAudio broadcasts are in the RealAudio menu of the menu bar (Alt+R).
For MP3 broadcasts, first make the broadcast lists with the Make Broadcast Lists button (Alt+L);
then choose a broadcast in a station&apos;s list and press Enter, or double-click it.
A date or a programme&apos;s name may be followed by one of these marks:

@ being downloaded
* downloaded and saved: the file is there
# to be downloaded</translation>
    </message>
    <message>
        <source>（MP3の放送を聞く場合）</source>
        <translation>(Listening to MP3 broadcasts)</translation>
    </message>
    <message>
        <source>MP3の放送を聞く方法は二つあります。
一つは、ネット上のファイルを保存せずに開く方法です。設定は「しない」です。
中国国際放送は、ダウンロードの設定にかかわらず、いつもこの方法で聞きます。
もう一つは、ダウンロードして保存してから、すぐにファイルを開く方法です。
ブラウザの画面が出ないので、操作が楽になります。
保存先は、変更しなければこのソフトのフォルダです。
保存の方法は二つから選べます。
1&#x3000;毎回同じファイルに上書きする（設定は「temp.mp3に保存」）
2&#x3000;放送ごとに個別のファイル名で保存し、複数のファイルを残す（設定は「個別名で保存」）</source>
        <translation>There are two ways to listen to an MP3 broadcast.
The first opens the file on the net without saving it: the download setting &quot;Don&apos;t download&quot;.
China Radio International is always heard this way, whatever the download setting.
The second downloads and saves the file, then opens it at once.
No browser window comes up, which makes it easier to work with.
Files are saved in the program&apos;s folder unless you choose another download folder.
You can save in two ways:
1  overwrite the same file every time (the setting &quot;Save as temp.mp3&quot;)
2  save each broadcast under its own name and keep them all (the setting &quot;Save under its own name&quot;)
Choose the setting with the option buttons in the Download group, or in Settings (Alt+S), Download.</translation>
    </message>
    <message>
        <source>（ダウンロードして保存するだけの場合）</source>
        <translation>(Downloading without listening)</translation>
    </message>
    <message>
        <source>聞かずにダウンロードだけしたい場合は、放送を選んで「#を付ける」ボタンを押すか、S キーを押してください。
受け付けられると、放送の右に # が表示されます。
# を消すには、その放送を選んでスペースキーを押してください。
ダウンロードは、# の付いた放送、または個別名で保存の設定で印のない放送を、
Enter キーかダブルクリックで選んだときに行われます。
# を付けた放送は、ダウンロードの設定にかかわらず個別のファイル名で保存されます。</source>
        <translation>To download a broadcast without listening to it, select it and press the Mark with # button, or press S.
Once accepted, a # appears after the broadcast.
To take the # away again, select the broadcast and press Space.
The download happens when you choose, with Enter or a double-click, a broadcast marked #,
or, with the setting &quot;Save under its own name&quot;, a broadcast without a mark.
A broadcast marked # is always saved under its own name, whatever the download setting.</translation>
    </message>
    <message>
        <source>(保存されたファイルを聞く場合)</source>
        <translation>(Listening to saved files)</translation>
    </message>
    <message>
        <source>保存された放送は、* の付いた放送を Enter キーかダブルクリックで選ぶと再生されます。
メニューバーの「MP3(&amp;M)」で開くMP3ファイル画面からも再生できます。
この画面には、保存先のMP3ファイルが名前と大きさとともに、新しい順に並びます。
並び順は、オプションボタンか、キーボードでは並び替えメニュー（Alt S）で、
新しい順と名前順を切り替えられます。
ファイルはマウスか上下の矢印キーで選び、Enter キーで再生します。</source>
        <translation>A saved broadcast, marked *, plays when you choose it with Enter or a double-click.
You can also play it from the MP3 files screen, opened with MP3 in the menu bar (Alt+M).
That screen lists the MP3 files of the download folder with their sizes, newest first.
To list them by name instead, use the sort option buttons, or the Sort menu of that screen (Alt+S).
Select a file with the mouse or the Up and Down arrow keys, and press Enter to play it.</translation>
    </message>
    <message>
        <source>(保存したファイルの削除方法）</source>
        <translation>(Deleting saved files)</translation>
    </message>
    <message>
        <source>MP3ファイル画面で、再生するときと同じようにファイルを選び、
削除メニュー（Alt D）を使ってください。
削除してよいか確認されます。Y で削除し、N で取り消します。</source>
        <translation>In the MP3 files screen, select the file as you would to play it,
then use Delete in its menu bar (Alt+D).
You are asked whether to delete it: Yes deletes the file, No keeps it.</translation>
    </message>
    <message>
        <source>（保存先の変更方法）</source>
        <translation>(Changing the download folder)</translation>
    </message>
    <message>
        <source>MP3ファイル画面のドライブとフォルダのリストで保存先を選び、
保存先変更のコマンド（Alt C）を使ってください。
フォルダ名が示されて確認されます。Y か Enter で変更し、N で取り消します。
保存先は記録され、次の起動のときにも使われます。
空き容量が100MBより少ないドライブへは、空き容量不足のメッセージが出て変更できません。
次にこの画面を開くと、新しい保存先が表示されます。</source>
        <translation>In the MP3 files screen, choose the new folder in the drive and folder lists,
then use Change download folder in its menu bar (Alt+C).
The folder&apos;s name is shown for you to confirm: Yes or Enter changes it, No keeps the old one.
The download folder is kept and used again at the next start.
A drive with less than 100 MB free cannot be chosen: a message says there is not enough space.
The next time you open the screen, it shows the new download folder.</translation>
    </message>
    <message>
        <source>(リアルオーディオで聞くことのできる放送）</source>
        <translation>(Broadcasts in RealAudio)</translation>
    </message>
    <message>
        <source>メニューの「ﾘｱﾙｵｰﾃﾞｨｵ」を開くと、次の放送が選べます。
Radio 3ZZZ（月曜日の午後に更新されます）
中国国際放送の最近一週間分（毎日一時間）
バチカン放送の最新の放送（水曜日、木曜日、日曜日）</source>
        <translation>The RealAudio menu (Alt+R) offers these broadcasts:
Radio 3ZZZ (updated on Monday afternoons)
China Radio International, the last seven days (one hour a day)
Vatican Radio, the latest broadcasts (Wednesday, Thursday, Sunday)</translation>
    </message>
    <message>
        <source>視覚障害者用</source>
        <translation>For blind and partially sighted users</translation>
    </message>
    <message>
        <source>「ﾌｫｰｶｽ」メニューで、選んだ放送局の日付リストにフォーカスを移せます。
「設定」メニューには、ダウンロードの設定（三つの選択肢）と、
視覚障害者用メッセージの設定（出力しない、クリップボード、メッセージボックス）があります。
F1 キーで、今どこにフォーカスがあるかを知ることができます。
「保存先と空き容量」で、保存先のフォルダと空き容量がわかります。</source>
        <translation>The Focus menu (Alt+F) moves the focus to the date list of the station you choose.
The Settings menu (Alt+S) holds the download setting (three choices)
and Announcements: how the program tells you what happens (none, the clipboard, a message box or speech).
F1 tells you where the focus is.
Download Folder and Free Space, in Settings, tells you the download folder and how much space is free.</translation>
    </message>
    <message>
        <source>続けますか</source>
        <translation>Do you want to go on?</translation>
    </message>
</context>
<context>
    <name>tolvanir::MainWindow</name>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>中国国際放送(&amp;C)</source>
        <translation>&amp;China Radio International</translation>
    </message>
    <message>
        <source>Radio 3ZZZ (英語)</source>
        <translation>Radio 3ZZZ (in English)</translation>
    </message>
    <message>
        <source>ﾊﾞﾁｶﾝ放送</source>
        <translation>Vatican Radio</translation>
    </message>
    <message>
        <source>ｷｭｰﾊﾞ放送</source>
        <translation>Radio Havana Cuba</translation>
    </message>
    <message>
        <source>エスペラント語放送</source>
        <translation>Esperanto broadcasts</translation>
    </message>
    <message>
        <source>このソフトのHP</source>
        <translation>This program&apos;s home page</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>MP3による放送</source>
        <translation>MP3 broadcasts</translation>
    </message>
    <message>
        <source>&#x3000;ダウンロードして保存だけの場合</source>
        <translation>   Downloading without listening</translation>
    </message>
    <message>
        <source>&#x3000;保存したファイルを聞く場合</source>
        <translation>   Listening to saved files</translation>
    </message>
    <message>
        <source>&#x3000;保存したファイルの削除方法</source>
        <translation>   Deleting saved files</translation>
    </message>
    <message>
        <source>&#x3000;保存先の変更方法</source>
        <translation>   Changing the download folder</translation>
    </message>
    <message>
        <source>ﾘｱﾙｵｰﾃﾞｨｵによる放送</source>
        <translation>RealAudio broadcasts</translation>
    </message>
    <message>
        <source>視覚障害者用</source>
        <translation>For blind users</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Don&apos;t download</translation>
    </message>
    <message>
        <source>temp.mp3に保存</source>
        <translation>Save as temp.mp3</translation>
    </message>
    <message>
        <source>個別名で保存</source>
        <translation>Save under its own name</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞしない</source>
        <translation>Don&apos;t download</translation>
    </message>
    <message>
        <source>固有名で保存</source>
        <translation>Save under its own name</translation>
    </message>
    <message>
        <source>出力しない(&amp;0)</source>
        <translation>&amp;0 None</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞ(&amp;1)</source>
        <translation>&amp;1 Clipboard</translation>
    </message>
    <message>
        <source>ﾒｯｾｰｼﾞﾎﾞｯｸｽ(&amp;2)</source>
        <translation>&amp;2 Message box</translation>
    </message>
    <message>
        <source>音声読み上げ(&amp;3)</source>
        <translation>&amp;3 Speech</translation>
    </message>
    <message>
        <source>内蔵プレーヤー(&amp;N)</source>
        <translation>&amp;Built-in player</translation>
    </message>
    <message>
        <source>システムのプレーヤー(&amp;S)</source>
        <translation>&amp;System player</translation>
    </message>
    <message>
        <source>放送リスト作成（&amp;L)</source>
        <translation>Make Broadcast &amp;Lists</translation>
    </message>
    <message>
        <source>#を付ける</source>
        <translation>Mark with #</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>ﾘｱﾙｵｰﾃﾞｨｵ(&amp;R)</source>
        <translation>&amp;RealAudio</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽ(&amp;F)</source>
        <translation>&amp;Focus</translation>
    </message>
    <message>
        <source>放送リスト作成(&amp;L)</source>
        <translation>Make Broadcast &amp;Lists</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ設定</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>視覚障害者用ﾒｯｾｰｼﾞ</source>
        <translation>&amp;Announcements</translation>
    </message>
    <message>
        <source>保存先と空き容量</source>
        <translation>Download &amp;Folder and Free Space</translation>
    </message>
    <message>
        <source>HP(&amp;H)</source>
        <translation>&amp;Home Pages</translation>
    </message>
    <message>
        <source>MP3(&amp;M)</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>ﾎﾟｯﾄﾞｷｬｽﾄ(&amp;P)</source>
        <translation>&amp;Podcasts</translation>
    </message>
    <message>
        <source>再生画面(&amp;V)</source>
        <translation>Pla&amp;yer</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ中止(&amp;Q)</source>
        <translation>Stop &amp;Download</translation>
    </message>
    <message>
        <source>ｶﾞｲﾄﾞ(&amp;G)</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>再生方法</source>
        <translation>&amp;Player</translation>
    </message>
    <message>
        <source>再生方法：</source>
        <translation>Player: </translation>
    </message>
    <message>
        <source>続けて再生(&amp;T)</source>
        <translation>&amp;Continuous Play</translation>
    </message>
    <message>
        <source>続けて再生：オン</source>
        <translation>Continuous play: on</translation>
    </message>
    <message>
        <source>続けて再生：オフ</source>
        <translation>Continuous play: off</translation>
    </message>
    <message>
        <source>放送局の選択(&amp;E)</source>
        <translation>&amp;Stations</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽは日付作成ボタン</source>
        <translation>Focus on the Make Broadcast Lists button</translation>
    </message>
</context>
<context>
    <name>tolvanir::SettingsMenus</name>
    <message>
        <source> ﾒｶﾞﾊﾞｲﾄ</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>&#x3000;ｷﾞｶﾞﾊﾞｲﾄ</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>保存先は%1</source>
        <translation>Download folder: %1</translation>
    </message>
    <message>
        <source>空き容量は %1</source>
        <translation>Free space: %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::SplashWindow</name>
    <message>
        <source>エスペラント語放送を聞くためのソフトを起動しています</source>
        <translation>Starting the program for listening to Esperanto radio</translation>
    </message>
</context>
</TS>
