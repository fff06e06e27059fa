<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::AppController</name>
    <message>
        <source>リスト作成開始</source>
        <translation>Building the lists</translation>
    </message>
    <message>
        <source>リストが作成できません</source>
        <translation>The lists cannot be built</translation>
    </message>
    <message>
        <source>リスト作成完了</source>
        <translation>The lists are ready</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Still saving</translation>
    </message>
    <message>
        <source>ネットからのデータ受信後に終了します。</source>
        <translation>The program will exit once the data from the network has been received.</translation>
    </message>
    <message>
        <source>終了します</source>
        <translation>Exiting</translation>
    </message>
    <message>
        <source>ダウンロードを中止して終了しますか？</source>
        <translation>Stop the download and exit?</translation>
    </message>
</context>
<context>
    <name>tolvanir::BroadcastDownloads</name>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>a station&apos;s name and a broadcast&apos;s date</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>予約しました</source>
        <translation>Reserved</translation>
    </message>
</context>
<context>
    <name>tolvanir::DownloadQueue</name>
    <message>
        <source>#マークを付けました</source>
        <translation># mark added</translation>
    </message>
    <message>
        <source>#マークを消しました</source>
        <translation># mark removed</translation>
    </message>
    <message>
        <source>ダウンロード中</source>
        <translation>A download is in progress</translation>
    </message>
</context>
<context>
    <name>tolvanir::EntryDownload</name>
    <message>
        <source> 保存中．．．</source>
        <translation> Saving...</translation>
    </message>
    <message>
        <source>ダウンロード再開</source>
        <translation>Download resumed</translation>
    </message>
    <message>
        <source>ダウンロード開始</source>
        <translation>Download started</translation>
    </message>
    <message>
        <source>ダウンロード中．．．</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>ダウンロード中止．．．</source>
        <translation>Download cancelled...</translation>
    </message>
    <message>
        <source>ダウンロード中止</source>
        <translation>Download cancelled</translation>
    </message>
    <message>
        <source>保存エラー．．．</source>
        <translation>Error while saving...</translation>
    </message>
    <message>
        <source>ダウンロードエラー．．．</source>
        <translation>Download error...</translation>
    </message>
    <message>
        <source>保存終了</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存終了。再生を行います。</source>
        <translation>Saved. Playing it now.</translation>
    </message>
</context>
<context>
    <name>tolvanir::EpisodeDownloads</name>
    <message>
        <source>保存先の空き容量が %1 を下回るため、自動ダウンロードを止めました</source>
        <translation>Automatic downloads stopped: less than %1 is free in the download folder</translation>
    </message>
    <message>
        <source>保存するファイル名が決められません</source>
        <translation>No file name can be chosen to save it under</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastWork</name>
    <message>
        <source>更新開始</source>
        <translation>Update started</translation>
    </message>
    <message>
        <source>印を付けられませんでした（データベースに書けません）</source>
        <translation>Could not change the mark (the database cannot be written)</translation>
    </message>
    <message>
        <source>番組のすべてのエピソードの新着の印を消しました</source>
        <translation>None of the podcast’s episodes is marked new any more</translation>
    </message>
    <message>
        <source>新着の印を消しました</source>
        <translation>No longer marked new</translation>
    </message>
    <message>
        <source>番組のすべてのエピソードに済の印を付けました</source>
        <translation>All of the podcast’s episodes marked as heard</translation>
    </message>
    <message>
        <source>番組のすべてのエピソードの済の印を消しました</source>
        <translation>None of the podcast’s episodes is marked as heard any more</translation>
    </message>
    <message>
        <source>済の印を付けました</source>
        <translation>Marked as heard</translation>
    </message>
    <message>
        <source>済の印を消しました</source>
        <translation>No longer marked as heard</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（データベースに書けません）</source>
        <translation>Could not save the setting (the database cannot be written)</translation>
    </message>
    <message>
        <source>「%1」の新しいエピソードを自動でダウンロードします</source>
        <translation>New episodes of “%1” will be downloaded automatically</translation>
    </message>
    <message>
        <source>「%1」の自動ダウンロードをやめました</source>
        <translation>Automatic downloads of “%1” turned off</translation>
    </message>
    <message>
        <source>新着のある番組を先に並べます</source>
        <translation>Podcasts with new episodes first</translation>
    </message>
    <message>
        <source>購読の順に並べます</source>
        <translation>Podcasts in the order of subscription</translation>
    </message>
    <message>
        <source>番組のフィードか、フィードを案内しているウェブページのアドレスを入力してください。</source>
        <translation>Enter the address of the podcast’s feed, or of a web page that links to it.</translation>
    </message>
    <message>
        <source>購読追加</source>
        <translation>Add subscription</translation>
    </message>
    <message>
        <source>購読を追加できません: ウェブのアドレス（http:// か https:// で始まるもの）ではありません</source>
        <translation>Cannot add the subscription: this is not a web address (one starting with http:// or https://)</translation>
    </message>
    <message>
        <source>この番組はすでに購読しています</source>
        <translation>You are already subscribed to this podcast</translation>
    </message>
    <message>
        <source>フィードを読み込んでいます</source>
        <translation>Reading the feed</translation>
    </message>
    <message>
        <source>購読を追加できません: %1</source>
        <translation>Cannot add the subscription: %1</translation>
    </message>
    <message>
        <source>購読を追加しました: %1</source>
        <translation>Subscribed: %1</translation>
    </message>
    <message>
        <source>「%1」の購読を解除しますか？
ダウンロードしたファイルは残ります。</source>
        <translation>Unsubscribe from “%1”?
The downloaded files are kept.</translation>
    </message>
    <message>
        <source>購読を解除しました: %1</source>
        <translation>Unsubscribed: %1</translation>
    </message>
    <message>
        <source>OPMLファイルを読めません: %1</source>
        <translation>Cannot read the OPML file: %1</translation>
    </message>
    <message>
        <source>OPMLファイルが大きすぎます</source>
        <translation>The OPML file is too large</translation>
    </message>
    <message>
        <source>OPMLファイルを書けません: %1</source>
        <translation>Cannot write the OPML file: %1</translation>
    </message>
    <message numerus="yes">
        <source>OPMLから %n 件の番組を追加しました</source>
        <translation>
            <numerusform>Added %n podcast from OPML</numerusform>
            <numerusform>Added %n podcasts from OPML</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OPMLに %n 件の番組を書き出しました</source>
        <translation>
            <numerusform>Exported %n podcast to OPML</numerusform>
            <numerusform>Exported %n podcasts to OPML</numerusform>
        </translation>
    </message>
</context>
</TS>
