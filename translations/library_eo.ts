<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::Library</name>
    <message>
        <source>開けません</source>
        <translation>ne malfermebla</translation>
    </message>
    <message>
        <source>ポッドキャストのデータベースを使えません: %1（%2）
この実行中の変更は保存されません。</source>
        <translation>Ne eblas uzi la datumbazon de la podkastoj: %1 (%2)
Ŝanĝoj dum ĉi tiu uzo ne estos konservitaj.</translation>
    </message>
    <message>
        <source>フォルダを作れません</source>
        <translation>ne eblas krei la dosierujon</translation>
    </message>
    <message>
        <source>ファイルではありません</source>
        <translation>ĝi ne estas dosiero</translation>
    </message>
    <message>
        <source>新しい版の Tolvanir のデータベースです（版 %1、この版が読めるのは %2 まで）</source>
        <translation>ĝi estas datumbazo de pli nova Tolvanir (versio %1; ĉi tiu Tolvanir legas ĝis versio %2)</translation>
    </message>
    <message>
        <source>壊れていて、別の名前にも移せません</source>
        <translation>ĝi estas difektita kaj ne alinomebla</translation>
    </message>
    <message>
        <source>ポッドキャストのデータベースが壊れていたため、%1 として残し、新しく作りました。</source>
        <translation>La datumbazo de la podkastoj estis difektita: ĝi estas konservita kiel %1, kaj nova estis kreita.</translation>
    </message>
    <message>
        <source>ポッドキャストのデータベースに書けません: %1</source>
        <translation>Ne eblas skribi en la datumbazon de la podkastoj: %1</translation>
    </message>
    <message numerus="yes">
        <source>エピソードが多すぎるため、新しい %n 件だけを残しました</source>
        <translation>
            <numerusform>Tro da epizodoj: konserviĝis nur la %n plej nova</numerusform>
            <numerusform>Tro da epizodoj: konserviĝis nur la %n plej novaj</numerusform>
        </translation>
    </message>
</context>
</TS>
