<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::Feeds</name>
    <message>
        <source>archive.org の情報が大きすぎます（%1）</source>
        <translation>La informoj de archive.org estas tro grandaj (%1)</translation>
    </message>
    <message>
        <source>archive.org の情報を読めません（%1）</source>
        <translation>Ne eblas legi la informojn de archive.org (%1)</translation>
    </message>
    <message>
        <source>archive.org にその項目がありません（%1）</source>
        <translation>archive.org ne havas tiun eron (%1)</translation>
    </message>
    <message>
        <source>archive.org の項目に音声ファイルがありません（%1）</source>
        <translation>La ero en archive.org ne havas sondosieron (%1)</translation>
    </message>
    <message>
        <source>キャッシュを書けません: %1（%2）</source>
        <translation>Ne eblas skribi la kaŝmemoron: %1 (%2)</translation>
    </message>
    <message>
        <source>大きすぎます（%1 バイトを超えています）</source>
        <translation>Tro granda (pli ol %1 bajtoj)</translation>
    </message>
    <message>
        <source>取り消しました</source>
        <translation>Nuligita</translation>
    </message>
    <message>
        <source>フィードではなく、フィードへのリンクもないページです</source>
        <translation>Tio ne estas fluo, kaj la paĝo ne ligas al fluo</translation>
    </message>
    <message>
        <source>ページが指すフィードもページです</source>
        <translation>La fluo, al kiu la paĝo ligas, estas ankaŭ paĝo</translation>
    </message>
    <message numerus="yes">
        <source>archive.org の項目が多すぎます（%n 件までを調べました）</source>
        <translation>
            <numerusform>Tro da eroj en archive.org (kontrolita nur %n ero)</numerusform>
            <numerusform>Tro da eroj en archive.org (kontrolitaj nur %n eroj)</numerusform>
        </translation>
    </message>
    <message>
        <source>archive.org の情報を得られません（%1）: %2</source>
        <translation>Ne eblas akiri la informojn de archive.org (%1): %2</translation>
    </message>
    <message>
        <source>フィードを読めません</source>
        <translation>Ne eblas legi la fluon</translation>
    </message>
    <message>
        <source>フィードの実体の展開が大きすぎます</source>
        <translation>La fluo disvolvas tro da entoj</translation>
    </message>
    <message>
        <source>RSS でも Atom でもありません（%1）</source>
        <translation>Nek RSS nek Atom (%1)</translation>
    </message>
    <message>
        <source>フィードを XML として読めません（%1 行 %2 列: %3）</source>
        <translation>Ne eblas legi la fluon kiel XML (linio %1, kolumno %2: %3)</translation>
    </message>
    <message>
        <source>フィードが空です</source>
        <translation>La fluo estas malplena</translation>
    </message>
    <message>
        <source>フィードが大きすぎます（32 MB を超えています）</source>
        <translation>La fluo estas tro granda (pli ol 32 MB)</translation>
    </message>
    <message>
        <source>対応していない文字コードです（%1）</source>
        <translation>Nesubtenata signokodo (%1)</translation>
    </message>
    <message>
        <source>フィードの入れ子が深すぎます（%1 階層を超えています）</source>
        <translation>La fluo estas tro profunde ingita (pli ol %1 niveloj)</translation>
    </message>
</context>
<context>
    <name>tolvanir::Opml</name>
    <message>
        <source>OPML ファイルが大きすぎます（4 MB を超えています）</source>
        <translation>La OPML-dosiero estas tro granda (pli ol 4 MB)</translation>
    </message>
    <message>
        <source>OPML ファイルが空です</source>
        <translation>La OPML-dosiero estas malplena</translation>
    </message>
    <message>
        <source>OPML ファイルの実体の展開が大きすぎます</source>
        <translation>La OPML-dosiero disvolvas tro da entoj</translation>
    </message>
    <message>
        <source>OPML ファイルではありません（%1）</source>
        <translation>Tio ne estas OPML-dosiero (%1)</translation>
    </message>
    <message>
        <source>OPML ファイルを XML として読めません（%1 行 %2 列: %3）</source>
        <translation>Ne eblas legi la OPML-dosieron kiel XML (linio %1, kolumno %2: %3)</translation>
    </message>
    <message>
        <source>OPML ファイルに要素がありません</source>
        <translation>La OPML-dosiero enhavas neniun elementon</translation>
    </message>
    <message>
        <source>OPML ファイルの入れ子が深すぎます（%1 階層を超えています）</source>
        <translation>La OPML-dosiero estas tro profunde ingita (pli ol %1 niveloj)</translation>
    </message>
</context>
<context>
    <name>tolvanir::Subscriptions</name>
    <message>
        <source>購読ファイルを読めません: %1（%2）</source>
        <translation>Ne eblas legi la abondosieron: %1 (%2)</translation>
    </message>
    <message>
        <source>購読ファイルが大きすぎます: %1</source>
        <translation>La abondosiero estas tro granda: %1</translation>
    </message>
    <message>
        <source>%1。購読ファイルは書き換えません。</source>
        <translation>%1. La abondosiero ne estos reskribita.</translation>
    </message>
    <message numerus="yes">
        <source>購読が多すぎます（%n 件まで）</source>
        <translation>
            <numerusform>Tro da abonoj (maksimume %n)</numerusform>
            <numerusform>Tro da abonoj (maksimume %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>購読ファイルを書けません: %1（%2）</source>
        <translation>Ne eblas skribi la abondosieron: %1 (%2)</translation>
    </message>
</context>
</TS>
