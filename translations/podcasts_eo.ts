<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::EpisodeFiles</name>
    <message>
        <source>エピソードの記録を読めません: %1</source>
        <translation>Ne eblas legi la liston de konservitaj epizodoj: %1</translation>
    </message>
    <message>
        <source>エピソードの記録が大きすぎます</source>
        <translation>La listo de konservitaj epizodoj estas tro granda</translation>
    </message>
    <message>
        <source>エピソードの記録を書けません: 読めなかった記録を別の名前で残せません</source>
        <translation>Ne eblas skribi la liston de konservitaj epizodoj: la nelegebla listo ne povas resti sub alia nomo</translation>
    </message>
    <message>
        <source>エピソードの記録が壊れています</source>
        <translation>La listo de konservitaj epizodoj estas difektita</translation>
    </message>
    <message>
        <source>エピソードの記録を書けません: %1</source>
        <translation>Ne eblas skribi la liston de konservitaj epizodoj: %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::EpisodeText</name>
    <message>
        <source>&#x3000;</source>
        <comment>between the parts of a line</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>新 </source>
        <comment>in front of a new episode</comment>
        <translation>nova, </translation>
    </message>
    <message>
        <source>済</source>
        <comment>after an episode heard</comment>
        <translation>, aŭskultita</translation>
    </message>
    <message numerus="yes">
        <source>%n件</source>
        <comment>a show&apos;s episodes</comment>
        <translation>
            <numerusform>%n epizodo</numerusform>
            <numerusform>%n epizodoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新着 %n</source>
        <comment>a show&apos;s new episodes</comment>
        <translation>
            <numerusform>%n nova</numerusform>
            <numerusform>%n novaj</numerusform>
        </translation>
    </message>
    <message>
        <source>最新 %1</source>
        <comment>the newest episode&apos;s date</comment>
        <translation>plej nova %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::NotesPage</name>
    <message>
        <source>説明はありません。</source>
        <translation>Mankas priskribo.</translation>
    </message>
    <message>
        <source>チャプター</source>
        <translation>Ĉapitroj</translation>
    </message>
    <message>
        <source>リンク</source>
        <translation>Ligiloj</translation>
    </message>
    <message>
        <source>・</source>
        <comment>a list item&apos;s mark at a line&apos;s start</comment>
        <translation>• </translation>
    </message>
    <message>
        <source>（長すぎるため、ここから先は省略しました）</source>
        <translation>(Tro longa; la resto estas preterlasita.)</translation>
    </message>
</context>
<context>
    <name>tolvanir::Podcasts</name>
    <message>
        <source>購読ファイルが読めなかったため、書き換えません: %1</source>
        <translation>La dosiero de abonoj ne estis legebla, do ĝi ne estas anstataŭigata: %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::ShowsRefresh</name>
    <message numerus="yes">
        <source>更新完了&#x3000;新しいエピソード %n 件</source>
        <translation>
            <numerusform>Ĝisdatigo finita, %n nova epizodo</numerusform>
            <numerusform>Ĝisdatigo finita, %n novaj epizodoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>更新できなかった番組 %n 件</source>
        <translation>
            <numerusform>%n podkasto ne ĝisdatiĝis:</numerusform>
            <numerusform>%n podkastoj ne ĝisdatiĝis:</numerusform>
        </translation>
    </message>
</context>
</TS>
