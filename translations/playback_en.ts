<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::Downloads</name>
    <message>
        <source>開けないアドレスです</source>
        <translation>This address cannot be opened</translation>
    </message>
    <message>
        <source>受信が途中で切れました（%1 / %2 バイト）</source>
        <translation>The transfer was cut off (%1 of %2 bytes)</translation>
    </message>
    <message>
        <source>ダウンロード失敗</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>サーバーが続きを圧縮して送りました。続きから受け取れません</source>
        <translation>The server sent the rest compressed. The download cannot be resumed</translation>
    </message>
    <message>
        <source>サーバーが送った範囲が正しくありません（%1）</source>
        <translation>The server sent the wrong range (%1)</translation>
    </message>
    <message>
        <source>サーバーの応答が正しくありません（%1）</source>
        <translation>The server&apos;s answer is wrong (%1)</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます（%1 バイト、上限 %2 バイト）</source>
        <translation>The file name is too long (%1 bytes, at most %2)</translation>
    </message>
</context>
<context>
    <name>tolvanir::LatestBroadcasts</name>
    <message>
        <source>中国 %1</source>
        <translation>China Radio %1</translation>
    </message>
    <message>
        <source>Radio 3ZZZ (月)</source>
        <translation>Radio 3ZZZ (Mon)</translation>
    </message>
    <message>
        <source>バチカン (水,木)</source>
        <translation>Vatican Radio (Wed, Thu)</translation>
    </message>
    <message>
        <source>バチカン （日）</source>
        <translation>Vatican Radio (Sun)</translation>
    </message>
</context>
</TS>
