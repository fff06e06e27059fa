<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::AppController</name>
    <message>
        <source>リスト作成開始</source>
        <translation>Kreas la listojn</translation>
    </message>
    <message>
        <source>リストが作成できません</source>
        <translation>Ne eblas krei la listojn</translation>
    </message>
    <message>
        <source>リスト作成完了</source>
        <translation>La listoj estas pretaj</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Konservado daŭras</translation>
    </message>
    <message>
        <source>ネットからのデータ受信後に終了します。</source>
        <translation>La programo finiĝos, kiam la datumoj el la reto estos ricevitaj.</translation>
    </message>
    <message>
        <source>終了します</source>
        <translation>La programo finiĝas</translation>
    </message>
    <message>
        <source>ダウンロードを中止して終了しますか？</source>
        <translation>Ĉu ĉesigi la elŝutadon kaj eliri?</translation>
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
        <translation>Rezervita</translation>
    </message>
</context>
<context>
    <name>tolvanir::DownloadQueue</name>
    <message>
        <source>#マークを付けました</source>
        <translation>Marko # metita</translation>
    </message>
    <message>
        <source>#マークを消しました</source>
        <translation>Marko # forigita</translation>
    </message>
    <message>
        <source>ダウンロード中</source>
        <translation>Elŝutado jam okazas</translation>
    </message>
</context>
<context>
    <name>tolvanir::EntryDownload</name>
    <message>
        <source> 保存中．．．</source>
        <translation> Konservado...</translation>
    </message>
    <message>
        <source>ダウンロード再開</source>
        <translation>Elŝutado daŭrigita</translation>
    </message>
    <message>
        <source>ダウンロード開始</source>
        <translation>Elŝutado komenciĝis</translation>
    </message>
    <message>
        <source>ダウンロード中．．．</source>
        <translation>Elŝutado...</translation>
    </message>
    <message>
        <source>ダウンロード中止．．．</source>
        <translation>Elŝutado ĉesigita...</translation>
    </message>
    <message>
        <source>ダウンロード中止</source>
        <translation>Elŝutado ĉesigita</translation>
    </message>
    <message>
        <source>保存エラー．．．</source>
        <translation>Eraro de konservado...</translation>
    </message>
    <message>
        <source>ダウンロードエラー．．．</source>
        <translation>Eraro de elŝutado...</translation>
    </message>
    <message>
        <source>保存終了</source>
        <translation>Konservita</translation>
    </message>
    <message>
        <source>保存終了。再生を行います。</source>
        <translation>Konservita. Nun ĝi ludas.</translation>
    </message>
</context>
<context>
    <name>tolvanir::EpisodeDownloads</name>
    <message>
        <source>保存先の空き容量が %1 を下回るため、自動ダウンロードを止めました</source>
        <translation>Aŭtomata elŝutado haltis: malpli ol %1 restas libera en la elŝutujo</translation>
    </message>
    <message>
        <source>保存するファイル名が決められません</source>
        <translation>Ne eblas elekti dosiernomon por konservi ĝin</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastWork</name>
    <message>
        <source>更新開始</source>
        <translation>Ĝisdatigo komenciĝis</translation>
    </message>
    <message>
        <source>印を付けられませんでした（データベースに書けません）</source>
        <translation>Ne eblis ŝanĝi la markon (la datumbazo ne estas skribebla)</translation>
    </message>
    <message>
        <source>番組のすべてのエピソードの新着の印を消しました</source>
        <translation>Neniu epizodo de la podkasto plu estas markita kiel nova</translation>
    </message>
    <message>
        <source>新着の印を消しました</source>
        <translation>Ne plu markita kiel nova</translation>
    </message>
    <message>
        <source>番組のすべてのエピソードに済の印を付けました</source>
        <translation>Ĉiuj epizodoj de la podkasto markitaj kiel aŭskultitaj</translation>
    </message>
    <message>
        <source>番組のすべてのエピソードの済の印を消しました</source>
        <translation>Neniu epizodo de la podkasto plu estas markita kiel aŭskultita</translation>
    </message>
    <message>
        <source>済の印を付けました</source>
        <translation>Markita kiel aŭskultita</translation>
    </message>
    <message>
        <source>済の印を消しました</source>
        <translation>Ne plu markita kiel aŭskultita</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（データベースに書けません）</source>
        <translation>Ne eblis konservi la agordon (la datumbazo ne estas skribebla)</translation>
    </message>
    <message>
        <source>「%1」の新しいエピソードを自動でダウンロードします</source>
        <translation>Novaj epizodoj de „%1“ estos elŝutataj aŭtomate</translation>
    </message>
    <message>
        <source>「%1」の自動ダウンロードをやめました</source>
        <translation>Aŭtomata elŝutado de „%1“ malŝaltita</translation>
    </message>
    <message>
        <source>新着のある番組を先に並べます</source>
        <translation>Podkastoj kun novaj epizodoj unue</translation>
    </message>
    <message>
        <source>購読の順に並べます</source>
        <translation>Podkastoj en la ordo de abonoj</translation>
    </message>
    <message>
        <source>番組のフィードか、フィードを案内しているウェブページのアドレスを入力してください。</source>
        <translation>Entajpu la adreson de la fluo de la podkasto, aŭ de retpaĝo, kiu ligas al ĝi.</translation>
    </message>
    <message>
        <source>購読追加</source>
        <translation>Nova abono</translation>
    </message>
    <message>
        <source>購読を追加できません: ウェブのアドレス（http:// か https:// で始まるもの）ではありません</source>
        <translation>Ne eblas aldoni la abonon: tio ne estas retadreso (komencanta per http:// aŭ https://)</translation>
    </message>
    <message>
        <source>この番組はすでに購読しています</source>
        <translation>Vi jam abonas ĉi tiun podkaston</translation>
    </message>
    <message>
        <source>フィードを読み込んでいます</source>
        <translation>Legas la fluon</translation>
    </message>
    <message>
        <source>購読を追加できません: %1</source>
        <translation>Ne eblas aldoni la abonon: %1</translation>
    </message>
    <message>
        <source>購読を追加しました: %1</source>
        <translation>Abono aldonita: %1</translation>
    </message>
    <message>
        <source>「%1」の購読を解除しますか？
ダウンロードしたファイルは残ります。</source>
        <translation>Ĉu malaboni „%1“?
La elŝutitaj dosieroj restos.</translation>
    </message>
    <message>
        <source>購読を解除しました: %1</source>
        <translation>Malabonita: %1</translation>
    </message>
    <message>
        <source>OPMLファイルを読めません: %1</source>
        <translation>Ne eblas legi la OPML-dosieron: %1</translation>
    </message>
    <message>
        <source>OPMLファイルが大きすぎます</source>
        <translation>La OPML-dosiero estas tro granda</translation>
    </message>
    <message>
        <source>OPMLファイルを書けません: %1</source>
        <translation>Ne eblas skribi la OPML-dosieron: %1</translation>
    </message>
    <message numerus="yes">
        <source>OPMLから %n 件の番組を追加しました</source>
        <translation>
            <numerusform>%n podkasto aldonita el OPML</numerusform>
            <numerusform>%n podkastoj aldonitaj el OPML</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OPMLに %n 件の番組を書き出しました</source>
        <translation>
            <numerusform>%n podkasto eksportita al OPML</numerusform>
            <numerusform>%n podkastoj eksportitaj al OPML</numerusform>
        </translation>
    </message>
</context>
</TS>
