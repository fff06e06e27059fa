<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::EpisodeFiles</name>
    <message>
        <source>エピソードの記録を読めません: %1</source>
        <translation>Cannot read the list of saved episodes: %1</translation>
    </message>
    <message>
        <source>エピソードの記録が大きすぎます</source>
        <translation>The list of saved episodes is too large</translation>
    </message>
    <message>
        <source>エピソードの記録を書けません: 読めなかった記録を別の名前で残せません</source>
        <translation>Cannot write the list of saved episodes: the one that could not be read cannot be kept under another name</translation>
    </message>
    <message>
        <source>エピソードの記録が壊れています</source>
        <translation>The list of saved episodes is damaged</translation>
    </message>
    <message>
        <source>エピソードの記録を書けません: %1</source>
        <translation>Cannot write the list of saved episodes: %1</translation>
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
        <translation>new, </translation>
    </message>
    <message>
        <source>済</source>
        <comment>after an episode heard</comment>
        <translation>, heard</translation>
    </message>
    <message numerus="yes">
        <source>%n件</source>
        <comment>a show&apos;s episodes</comment>
        <translation>
            <numerusform>%n episode</numerusform>
            <numerusform>%n episodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新着 %n</source>
        <comment>a show&apos;s new episodes</comment>
        <translation>
            <numerusform>%n new</numerusform>
            <numerusform>%n new</numerusform>
        </translation>
    </message>
    <message>
        <source>最新 %1</source>
        <comment>the newest episode&apos;s date</comment>
        <translation>latest %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::NotesPage</name>
    <message>
        <source>説明はありません。</source>
        <translation>No description.</translation>
    </message>
    <message>
        <source>チャプター</source>
        <translation>Chapters</translation>
    </message>
    <message>
        <source>リンク</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>・</source>
        <comment>a list item&apos;s mark at a line&apos;s start</comment>
        <translation>• </translation>
    </message>
    <message>
        <source>（長すぎるため、ここから先は省略しました）</source>
        <translation>(Too long; the rest has been left out.)</translation>
    </message>
</context>
<context>
    <name>tolvanir::Podcasts</name>
    <message>
        <source>購読ファイルが読めなかったため、書き換えません: %1</source>
        <translation>The subscriptions file could not be read, so it is not written over: %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::ShowsRefresh</name>
    <message numerus="yes">
        <source>更新完了&#x3000;新しいエピソード %n 件</source>
        <translation>
            <numerusform>Update finished, %n new episode</numerusform>
            <numerusform>Update finished, %n new episodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>更新できなかった番組 %n 件</source>
        <translation>
            <numerusform>%n podcast could not be updated:</numerusform>
            <numerusform>%n podcasts could not be updated:</numerusform>
        </translation>
    </message>
</context>
</TS>
