<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::CommandLine</name>
    <message>
        <source>このヘルプを表示して終了する</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>バージョンを表示して終了する</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>ウィンドウを開かずに放送リストを作って書き出す</source>
        <translation>build the lists without a window and print every entry</translation>
    </message>
    <message>
        <source>--list で、設定で外した放送局も含めてすべて読む</source>
        <translation>with --list: read every station, also those left out</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>放送局のホストとタイムアウトをファイルから読む</source>
        <translation>read the stations&apos; hosts and time-outs from FILE</translation>
    </message>
    <message>
        <source>アドレス|ファイル</source>
        <translation>ADDRESS|FILE</translation>
    </message>
    <message>
        <source>ポッドキャストのフィードひとつのエピソードを書き出す</source>
        <translation>print the episodes of one podcast feed</translation>
    </message>
    <message>
        <source>購読中のフィードをすべて更新してエピソードを書き出す</source>
        <translation>refresh every subscribed feed and print their episodes</translation>
    </message>
    <message>
        <source>言葉</source>
        <translation>WORDS</translation>
    </message>
    <message>
        <source>題名か説明に言葉を含むエピソードを書き出す</source>
        <translation>print the episodes whose title or notes hold the words</translation>
    </message>
    <message>
        <source>OPML ファイルのフィードを購読に加える</source>
        <translation>add the feeds of an OPML file to the subscriptions</translation>
    </message>
    <message>
        <source>購読を OPML で書き出す</source>
        <translation>print the subscriptions as OPML</translation>
    </message>
    <message>
        <source>オプション:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>使い方: tolvanir [オプション...]
</source>
        <translation>Usage: tolvanir [OPTION...]
</translation>
    </message>
    <message>
        <source>エスペラント語のラジオ放送を聞くためのソフトです。十四の放送局の放送を
日付ごとに一覧にし、再生や保存をします。スクリーンリーダーとキーボードで
操作できます。
</source>
        <translation>Listens to Esperanto radio broadcasts: lists the broadcasts of fourteen
stations by date, plays them and saves them. The windows speak Japanese,
Esperanto or English, and are made for a screen reader and the keyboard.
</translation>
    </message>
    <message>
        <source>-platform 名前 など、Qt のオプションも使えます。
終了コード: 0 正常終了、1 --list で放送が見つからない、またはフィードや
ファイルを読めない、2 コマンドラインの誤り
詳しくは man tolvanir をご覧ください。
</source>
        <translation>Qt&apos;s own options, such as -platform NAME, are accepted as well.
Exit status: 0 done; 1 --list found no broadcast, or a feed or file could
not be read; 2 wrong command line.
More in the manual page: man tolvanir
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1 には値が必要です</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 には値を付けられません</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>ホストファイルを読めません: %1</source>
        <translation>cannot read the hosts file: %1</translation>
    </message>
    <message>
        <source>OPML ファイルを読めません: %1</source>
        <translation>cannot read the OPML file: %1</translation>
    </message>
    <message>
        <source>--search は --list、--feed、--feeds、--import-opml、--export-opml と同時に指定できません</source>
        <translation>--search cannot be given with --list, --feed, --feeds, --import-opml or --export-opml</translation>
    </message>
    <message>
        <source>--stations に指定できるのは all だけです: %1</source>
        <translation>--stations takes only the value all, not: %1</translation>
    </message>
    <message>
        <source>--stations は --list と一緒に指定してください</source>
        <translation>--stations goes with --list only</translation>
    </message>
    <message>
        <source>--list、--feed、--feeds、--import-opml、--export-opml はひとつだけ指定してください</source>
        <translation>give only one of --list, --feed, --feeds, --import-opml, --export-opml</translation>
    </message>
    <message>
        <source>番組ディレクトリで言葉に合う番組を探して書き出す</source>
        <translation>search podcast directories for the words, print the shows</translation>
    </message>
</context>
<context>
    <name>tolvanir::FeedMode</name>
    <message>
        <source>フィードのアドレスでも読めるファイルでもありません: %1</source>
        <translation>neither a feed&apos;s address nor a readable file: %1</translation>
    </message>
    <message>
        <source>フィードが大きすぎます（32 MB を超えています）: %1</source>
        <translation>the feed is too large (over 32 MB): %1</translation>
    </message>
    <message>
        <source>検索できませんでした</source>
        <translation>the search failed</translation>
    </message>
    <message>
        <source>OPML ファイルを読めません: %1（%2）</source>
        <translation>cannot read the OPML file: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n 件の購読を加えました。</source>
        <translation>
            <numerusform>Added %n subscription.</numerusform>
            <numerusform>Added %n subscriptions.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvanir::ListMode</name>
    <message>
        <source>リストが作成できません</source>
        <translation>the lists could not be built</translation>
    </message>
</context>
</TS>
