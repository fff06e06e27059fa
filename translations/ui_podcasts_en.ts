<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::NotesWindow</name>
    <message>
        <source>tolvanir&#x3000;内容</source>
        <translation>tolvanir - Episode info</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Episode info</translation>
    </message>
    <message>
        <source>フォーカスはエピソードの内容</source>
        <translation>Focus on the episode info</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsFocus</name>
    <message>
        <source>フォーカスは検索結果</source>
        <translation>Focus on the search results</translation>
    </message>
    <message>
        <source>エピソードは選択されていません。</source>
        <translation>No episode is selected.</translation>
    </message>
    <message>
        <source>フォーカスは番組リスト</source>
        <translation>Focus on the podcast list</translation>
    </message>
    <message>
        <source>番組は選択されていません。</source>
        <translation>No podcast is selected.</translation>
    </message>
    <message>
        <source>フォーカスはエピソードリスト</source>
        <translation>Focus on the episode list</translation>
    </message>
    <message>
        <source>フォーカスはURL表示テキストボックス&#x3000;</source>
        <translation>Focus on the address (URL)</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsGuide</name>
    <message>
        <source>ポッドキャスト画面の使い方</source>
        <translation>Using the podcast screen</translation>
    </message>
    <message>
        <source>●ポッドキャスト画面の使い方</source>
        <translation>●Using the podcast screen</translation>
    </message>
    <message>
        <source>この画面では、購読しているエスペラントのポッドキャストの
新しい放送（エピソード）を聞くことができます。

左の番組リストには、番組ごとに名前、エピソードの数、
いちばん新しいエピソードの日付が表示されます。
右のエピソードリストには、選んだ番組のエピソードが新しい順に、
日付、題名、長さの順で表示されます。

画面を開くと、前回読み込んだエピソードがすぐに表示され、
そのあと裏で番組を更新します。メニューの「更新」（Alt+U）でも更新できます。
読み込めなかった番組は、まとめて一度だけ知らせます。</source>
        <translation>Here you listen to the new broadcasts (episodes)
of the Esperanto podcasts you subscribe to.

The podcast list on the left shows each podcast&apos;s name,
the number of its episodes and the date of the newest one.
The episode list on the right shows the selected podcast&apos;s episodes,
newest first: the date, the title and the length.

When the screen opens, it shows at once the episodes read last time,
then updates the podcasts in the background. The menu &quot;Update&quot; (Alt+U) does so too.
Podcasts that could not be read are told together, only once.</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>●キー操作</source>
        <translation>●Keys</translation>
    </message>
    <message>
        <source>番組リストで上下の矢印キーで番組を選び、
右の矢印キーか Enter キーでエピソードリストに移ります。
エピソードリストから左の矢印キーで番組リストに戻ります。

エピソードを選んで Enter キーを押すか、ダブルクリックすると、
ダウンロードの設定にしたがって再生します。
S キーで#を付け、スペースキーで#を消します。
ダウンロード中は Esc キーで中止できます。

メニューの「ﾌｫｰｶｽ」（Alt+F）で二つのリストに移れます。
F1 キーでフォーカスの場所と選ばれている行を知らせます。
「戻る」（Alt+R）でメイン画面に戻ります。</source>
        <translation>In the podcast list, select a podcast with the Up and Down arrow keys;
the Right arrow key or Enter takes you to the episode list.
From the episode list, the Left arrow key takes you back to the podcast list.

Select an episode and press Enter, or double-click it:
the program plays it as the download setting says.
S adds the mark #, the Space bar removes it.
While a download runs, Esc cancels it.

The menu &quot;Focus&quot; (Alt+F) takes you to either list.
F1 tells where the focus is and which line is selected.
&quot;Back&quot; (Alt+B) returns to the main window.</translation>
    </message>
    <message>
        <source>エピソードの保存</source>
        <translation>Saving episodes</translation>
    </message>
    <message>
        <source>●エピソードの保存</source>
        <translation>●Saving episodes</translation>
    </message>
    <message>
        <source>個別の名前で保存する設定では、エピソードは保存先のフォルダに、
音声のアドレスの最後の部分の名前で保存されます。
同じ名前のファイルがすでにあるときは、番組名と日付を前に付けます。
ほかのファイルを上書きすることはありません。

行の最後の印は、日付リストと同じです。

* 保存されたファイルが存在する

# ダウンロード要求

@ ダウンロード中

#を付けたエピソードは、次のダウンロードのあとに続けて保存されます。
保存したファイルは、MP3ファイル画面でほかのファイルと同じように
再生や削除ができます。</source>
        <translation>When downloads are saved under their own names (the MP3 menu of the main window),
each episode is saved in the download folder under the last part of its audio address.
If a file of that name is there already, the podcast&apos;s name and the date go in front of it.
No other file is ever overwritten.

The marks at the end of a line are those of the main window&apos;s date list:

* the file is saved

# download requested

@ downloading

Episodes marked # are saved one after the other after the next download.
You can play and delete saved files in the MP3 file screen,
like any other file.</translation>
    </message>
    <message>
        <source>番組の追加と解除</source>
        <translation>Subscribing and unsubscribing</translation>
    </message>
    <message>
        <source>●番組の追加と解除</source>
        <translation>●Subscribing and unsubscribing</translation>
    </message>
    <message>
        <source>メニューの「購読追加」（Alt+A）を選び、番組のフィードのアドレスか、
フィードを案内しているウェブページのアドレスを入力してください。
一度読み込んで確かめてから追加します。
読み込めないときは理由を知らせ、何も追加しません。

番組リストで番組を選んでメニューの「購読解除」（Alt+D）を選ぶと、
確認のあとで解除します。保存したファイルは残ります。

メニューの「OPML」（Alt+O）で、ほかのプログラムの購読リストを
読み込んだり、書き出したりできます。</source>
        <translation>Choose &quot;Add subscription&quot; (Alt+A) in the menu and type the address of the podcast&apos;s feed,
or the address of a web page that links to the feed.
The program reads the feed once to check it before adding it.
If it cannot be read, you are told why, and nothing is added.

To unsubscribe, select the podcast in the podcast list and choose &quot;Remove subscription&quot; (Alt+R)
in the menu; the program asks first. Saved files are kept.

With the menu &quot;OPML&quot; (Alt+O) you can import the subscriptions of another program
or export yours.</translation>
    </message>
    <message>
        <source>新着と済、内容</source>
        <translation>New, heard and episode info</translation>
    </message>
    <message>
        <source>●新着と済、内容</source>
        <translation>●New, heard and episode info</translation>
    </message>
    <message>
        <source>更新で新しく届いたエピソードは、行の初めに「新」が付きます。
番組リストには、番組ごとに新着の数が表示されます。
再生するか、ダウンロードするか、メニューの「ｴﾋﾟｿｰﾄﾞ」（Alt+E）の
「新着の印を消す」を選ぶと、「新」は消えます。

最後まで聞いたエピソードは、行の最後の印の前に「済」が付きます。
「済の印を付ける」「済の印を消す」でも変えられます。
番組のすべてのエピソードの印は、メニューの「番組」（Alt+B）で変えられます。
「新着のある番組を先に並べる」を選ぶと、新着のある番組が先頭に来ます。

エピソードを選んで I キーを押すと、題名、日付、長さ、説明、
チャプター、リンクが表示されます。上下の矢印キーで一行ずつ読めます。
Esc キーで閉じると、元の行に戻ります。</source>
        <translation>Episodes that an update brought are marked as new at the start of their lines,
and the podcast list tells how many new episodes each podcast has.
The mark goes when you play or download the episode,
or choose &quot;Clear new mark&quot; in the menu &quot;Episode&quot; (Alt+E).

Episodes heard to the end are marked as heard at the end of their lines, before the other marks.
&quot;Mark as heard&quot; and &quot;Clear heard mark&quot; change that too.
The menu &quot;Podcast&quot; (Alt+P) changes the marks of all the episodes of a podcast;
&quot;Podcasts with new episodes first&quot; puts the podcasts with new episodes at the top.

Select an episode and press I to read its title, date, length, description,
chapters and links. The Up and Down arrow keys read them line by line.
Esc closes them and brings you back to the same line.</translation>
    </message>
    <message>
        <source>検索と自動ダウンロード</source>
        <translation>Search and automatic downloads</translation>
    </message>
    <message>
        <source>●検索と自動ダウンロード</source>
        <translation>●Search and automatic downloads</translation>
    </message>
    <message>
        <source>Ctrl+F キーか、メニューの「検索」（Alt+K）で探す言葉を入力すると、
すべての番組から、題名か説明にその言葉を含むエピソードを探します。
エスペラントの字は、ĉ のほか、cx のような x 方式や、
字上符のない c でも探せます。大文字と小文字は区別しません。
検索結果では、Enter キー、S キー、スペースキー、I キーが
エピソードリストと同じように使えます。Esc キーで元のリストに戻ります。

番組は、メニューの「設定」（Alt+S）で決めた間隔（初めは 6 時間）ごとに
自動で更新されます。0 にすると、自動では更新しません。

メニューの「番組」で「新しいエピソードを自動でダウンロード」を選んだ番組は、
個別の名前で保存する設定のとき、新しいエピソードを自動でダウンロードします。
保存先の空き容量が、設定した量（初めは 1 GB）を下回りそうなときは、
ダウンロードを止めて知らせます。</source>
        <translation>Press Ctrl+F or choose &quot;Search&quot; (Alt+S) in the menu and type the words to search for:
the program finds in all the podcasts the episodes whose title or description holds them.
You can type the Esperanto letters as ĉ, in the x-system (cx)
or without the accent (c). Capital and small letters are the same.
In the search results, Enter, S, the Space bar and I work
as in the episode list. Esc returns to the list you came from.

The podcasts are updated automatically at the interval set in the menu &quot;Settings&quot; (Alt+T)
(6 hours at first). With 0 they are not updated automatically.

For the podcasts for which you chose &quot;Download new episodes automatically&quot; in the menu &quot;Podcast&quot;,
the program downloads new episodes by itself when downloads are saved under their own names.
When the free space of the download folder would fall below the amount set (1 GB at first),
it stops downloading and tells you.</translation>
    </message>
    <message>
        <source> 続きを読みますか？</source>
        <translation>Read the next topic?</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsSettings</name>
    <message>
        <source>番組を自動で更新しません</source>
        <translation>Podcasts are not updated automatically</translation>
    </message>
    <message numerus="yes">
        <source>自動更新の間隔を %n 時間にしました</source>
        <translation>
            <numerusform>Podcasts are updated automatically every %n hour</numerusform>
            <numerusform>Podcasts are updated automatically every %n hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsWindow</name>
    <message>
        <source>OPML (*.opml *.xml);;すべてのファイル (*)</source>
        <translation>OPML (*.opml *.xml);;All files (*)</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽ(&amp;F)</source>
        <translation>&amp;Focus</translation>
    </message>
    <message>
        <source>番組リストに移動(&amp;0)</source>
        <translation>&amp;0 To the podcast list</translation>
    </message>
    <message>
        <source>エピソードリストに移動(&amp;1)</source>
        <translation>&amp;1 To the episode list</translation>
    </message>
    <message>
        <source>更新(&amp;U)</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>検索(&amp;K)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>購読追加(&amp;A)</source>
        <translation>&amp;Add subscription</translation>
    </message>
    <message>
        <source>購読解除(&amp;D)</source>
        <translation>&amp;Remove subscription</translation>
    </message>
    <message>
        <source>OPML(&amp;O)</source>
        <translation>&amp;OPML</translation>
    </message>
    <message>
        <source>OPML読み込み</source>
        <translation>Import OPML</translation>
    </message>
    <message>
        <source>OPML書き出し</source>
        <translation>Export OPML</translation>
    </message>
    <message>
        <source>再生画面(&amp;V)</source>
        <translation>Pla&amp;yer</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ中止(&amp;Q)</source>
        <translation>&amp;Cancel download</translation>
    </message>
    <message>
        <source>ｶﾞｲﾄﾞ(&amp;G)</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>戻る(&amp;R)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>番組(&amp;B)</source>
        <translation>&amp;Podcast</translation>
    </message>
    <message>
        <source>すべての新着の印を消す(&amp;N)</source>
        <translation>Clear all &amp;new marks</translation>
    </message>
    <message>
        <source>すべてに済の印を付ける(&amp;H)</source>
        <translation>Mark all as &amp;heard</translation>
    </message>
    <message>
        <source>すべての済の印を消す(&amp;J)</source>
        <translation>Clear all h&amp;eard marks</translation>
    </message>
    <message>
        <source>新しいエピソードを自動でダウンロード(&amp;T)</source>
        <translation>Download new episodes au&amp;tomatically</translation>
    </message>
    <message>
        <source>新着のある番組を先に並べる(&amp;S)</source>
        <translation>Podcasts with new episodes &amp;first</translation>
    </message>
    <message>
        <source>ｴﾋﾟｿｰﾄﾞ(&amp;E)</source>
        <translation>&amp;Episode</translation>
    </message>
    <message>
        <source>内容(&amp;I)</source>
        <translation>Episode &amp;info</translation>
    </message>
    <message>
        <source>新着の印を消す(&amp;N)</source>
        <translation>Clear &amp;new mark</translation>
    </message>
    <message>
        <source>済の印を付ける(&amp;H)</source>
        <translation>Mark as &amp;heard</translation>
    </message>
    <message>
        <source>済の印を消す(&amp;J)</source>
        <translation>Clear h&amp;eard mark</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>自動更新の間隔(&amp;1)</source>
        <translation>&amp;1 Automatic update interval</translation>
    </message>
    <message>
        <source>自動ダウンロードで残す空き容量(&amp;2)</source>
        <translation>&amp;2 Free space for automatic downloads</translation>
    </message>
    <message>
        <source>番組を自動で更新する間隔を、時間で入力してください（0 から 168。0 は自動で更新しません）。</source>
        <translation>Type the number of hours between automatic updates of the podcasts (0 to 168; 0 turns them off).</translation>
    </message>
    <message>
        <source>自動更新の間隔</source>
        <translation>Automatic update interval</translation>
    </message>
    <message>
        <source>0 から 168 までの数を入力してください</source>
        <translation>Type a number from 0 to 168</translation>
    </message>
    <message>
        <source>自動ダウンロードのときに保存先に残す空き容量を、GB で入力してください（例: 1、0.5）。</source>
        <translation>Type the free space, in GB, that automatic downloads leave in the download folder (for example 1 or 0.5).</translation>
    </message>
    <message>
        <source>自動ダウンロードで残す空き容量</source>
        <translation>Free space for automatic downloads</translation>
    </message>
    <message>
        <source>GB の数を入力してください（例: 1、0.5）</source>
        <translation>Type a number of GB (for example 1 or 0.5)</translation>
    </message>
    <message>
        <source>自動ダウンロードで残す空き容量を %1 GB にしました</source>
        <translation>Automatic downloads now leave %1 GB free</translation>
    </message>
    <message>
        <source>tolvanir&#x3000;ポッドキャスト画面</source>
        <translation>tolvanir - Podcasts</translation>
    </message>
    <message>
        <source>番組リスト</source>
        <translation>Podcast list</translation>
    </message>
    <message>
        <source>エピソードリスト</source>
        <translation>Episode list</translation>
    </message>
    <message>
        <source>検索結果</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>エピソードを読み込んでいます</source>
        <translation>Reading the episodes</translation>
    </message>
    <message>
        <source>エピソードの記録をデータベースに移しています</source>
        <translation>Moving the episode records into the database</translation>
    </message>
    <message>
        <source>探す言葉を入力してください。</source>
        <translation>Type the words to search for.</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>検索できませんでした</source>
        <translation>The search failed</translation>
    </message>
    <message>
        <source>「%1」は見つかりませんでした</source>
        <translation>Nothing found for &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>検索結果 %n 件</source>
        <translation>
            <numerusform>%n search result</numerusform>
            <numerusform>%n search results</numerusform>
        </translation>
    </message>
</context>
</TS>
