<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::Feeds</name>
    <message>
        <source>archive.org の情報が大きすぎます（%1）</source>
        <translation>The information from archive.org is too large (%1)</translation>
    </message>
    <message>
        <source>archive.org の情報を読めません（%1）</source>
        <translation>Cannot read the information from archive.org (%1)</translation>
    </message>
    <message>
        <source>archive.org にその項目がありません（%1）</source>
        <translation>archive.org has no such item (%1)</translation>
    </message>
    <message>
        <source>archive.org の項目に音声ファイルがありません（%1）</source>
        <translation>The archive.org item has no audio file (%1)</translation>
    </message>
    <message>
        <source>キャッシュを書けません: %1（%2）</source>
        <translation>Cannot write the cache: %1 (%2)</translation>
    </message>
    <message>
        <source>大きすぎます（%1 バイトを超えています）</source>
        <translation>Too large (more than %1 bytes)</translation>
    </message>
    <message>
        <source>取り消しました</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>フィードではなく、フィードへのリンクもないページです</source>
        <translation>This is not a feed, and the page links to no feed</translation>
    </message>
    <message>
        <source>ページが指すフィードもページです</source>
        <translation>The feed the page links to is a page too</translation>
    </message>
    <message numerus="yes">
        <source>archive.org の項目が多すぎます（%n 件までを調べました）</source>
        <translation>
            <numerusform>Too many archive.org items (only %n item checked)</numerusform>
            <numerusform>Too many archive.org items (only the first %n checked)</numerusform>
        </translation>
    </message>
    <message>
        <source>archive.org の情報を得られません（%1）: %2</source>
        <translation>Cannot get the information from archive.org (%1): %2</translation>
    </message>
    <message>
        <source>フィードを読めません</source>
        <translation>Cannot read the feed</translation>
    </message>
    <message>
        <source>フィードの実体の展開が大きすぎます</source>
        <translation>The feed expands too many entities</translation>
    </message>
    <message>
        <source>RSS でも Atom でもありません（%1）</source>
        <translation>Neither RSS nor Atom (%1)</translation>
    </message>
    <message>
        <source>フィードを XML として読めません（%1 行 %2 列: %3）</source>
        <translation>Cannot read the feed as XML (line %1, column %2: %3)</translation>
    </message>
    <message>
        <source>フィードが空です</source>
        <translation>The feed is empty</translation>
    </message>
    <message>
        <source>フィードが大きすぎます（32 MB を超えています）</source>
        <translation>The feed is too large (more than 32 MB)</translation>
    </message>
    <message>
        <source>対応していない文字コードです（%1）</source>
        <translation>Unsupported character encoding (%1)</translation>
    </message>
    <message>
        <source>フィードの入れ子が深すぎます（%1 階層を超えています）</source>
        <translation>The feed is nested too deeply (more than %1 levels)</translation>
    </message>
</context>
<context>
    <name>tolvanir::Opml</name>
    <message>
        <source>OPML ファイルが大きすぎます（4 MB を超えています）</source>
        <translation>The OPML file is too large (more than 4 MB)</translation>
    </message>
    <message>
        <source>OPML ファイルが空です</source>
        <translation>The OPML file is empty</translation>
    </message>
    <message>
        <source>OPML ファイルの実体の展開が大きすぎます</source>
        <translation>The OPML file expands too many entities</translation>
    </message>
    <message>
        <source>OPML ファイルではありません（%1）</source>
        <translation>This is not an OPML file (%1)</translation>
    </message>
    <message>
        <source>OPML ファイルを XML として読めません（%1 行 %2 列: %3）</source>
        <translation>Cannot read the OPML file as XML (line %1, column %2: %3)</translation>
    </message>
    <message>
        <source>OPML ファイルに要素がありません</source>
        <translation>The OPML file contains no element</translation>
    </message>
    <message>
        <source>OPML ファイルの入れ子が深すぎます（%1 階層を超えています）</source>
        <translation>The OPML file is nested too deeply (more than %1 levels)</translation>
    </message>
</context>
<context>
    <name>tolvanir::Subscriptions</name>
    <message>
        <source>購読ファイルを読めません: %1（%2）</source>
        <translation>Cannot read the subscriptions file: %1 (%2)</translation>
    </message>
    <message>
        <source>購読ファイルが大きすぎます: %1</source>
        <translation>The subscriptions file is too large: %1</translation>
    </message>
    <message>
        <source>%1。購読ファイルは書き換えません。</source>
        <translation>%1. The subscriptions file will not be rewritten.</translation>
    </message>
    <message numerus="yes">
        <source>購読が多すぎます（%n 件まで）</source>
        <translation>
            <numerusform>Too many subscriptions (at most %n)</numerusform>
            <numerusform>Too many subscriptions (at most %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>購読ファイルを書けません: %1（%2）</source>
        <translation>Cannot write the subscriptions file: %1 (%2)</translation>
    </message>
</context>
</TS>
