<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::Downloads</name>
    <message>
        <source>開けないアドレスです</source>
        <translation>Ĉi tiu adreso ne estas malfermebla</translation>
    </message>
    <message>
        <source>受信が途中で切れました（%1 / %2 バイト）</source>
        <translation>La ricevado interrompiĝis (%1 el %2 bajtoj)</translation>
    </message>
    <message>
        <source>ダウンロード失敗</source>
        <translation>Elŝuto malsukcesis</translation>
    </message>
    <message>
        <source>サーバーが続きを圧縮して送りました。続きから受け取れません</source>
        <translation>La servilo sendis la reston kunpremita. Ne eblas daŭrigi la elŝuton</translation>
    </message>
    <message>
        <source>サーバーが送った範囲が正しくありません（%1）</source>
        <translation>La servilo sendis malĝustan parton (%1)</translation>
    </message>
    <message>
        <source>サーバーの応答が正しくありません（%1）</source>
        <translation>La respondo de la servilo ne ĝustas (%1)</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます（%1 バイト、上限 %2 バイト）</source>
        <translation>La dosiernomo estas tro longa (%1 bajtoj, maksimume %2)</translation>
    </message>
</context>
<context>
    <name>tolvanir::LatestBroadcasts</name>
    <message>
        <source>中国 %1</source>
        <translation>Ĉina Radio %1</translation>
    </message>
    <message>
        <source>Radio 3ZZZ (月)</source>
        <translation>Radio 3ZZZ (lun)</translation>
    </message>
    <message>
        <source>バチカン (水,木)</source>
        <translation>Vatikana Radio (mer, ĵaŭ)</translation>
    </message>
    <message>
        <source>バチカン （日）</source>
        <translation>Vatikana Radio (dim)</translation>
    </message>
</context>
</TS>
