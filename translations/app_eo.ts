<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::CommandLine</name>
    <message>
        <source>このヘルプを表示して終了する</source>
        <translation>montri ĉi tiun helpon kaj fini</translation>
    </message>
    <message>
        <source>バージョンを表示して終了する</source>
        <translation>montri la version kaj fini</translation>
    </message>
    <message>
        <source>ウィンドウを開かずに放送リストを作って書き出す</source>
        <translation>konstrui la listojn sen fenestro kaj eligi ĉiun eron</translation>
    </message>
    <message>
        <source>--list で、設定で外した放送局も含めてすべて読む</source>
        <translation>kun --list: legi ĉiujn staciojn, ankaŭ la malelektitajn</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>DOSIERO</translation>
    </message>
    <message>
        <source>放送局のホストとタイムアウトをファイルから読む</source>
        <translation>legi la gastigantojn kaj tempolimojn el DOSIERO</translation>
    </message>
    <message>
        <source>アドレス|ファイル</source>
        <translation>ADRESO|DOSIERO</translation>
    </message>
    <message>
        <source>ポッドキャストのフィードひとつのエピソードを書き出す</source>
        <translation>eligi la epizodojn de unu podkasta fluo</translation>
    </message>
    <message>
        <source>購読中のフィードをすべて更新してエピソードを書き出す</source>
        <translation>ĝisdatigi ĉiujn abonojn kaj eligi iliajn epizodojn</translation>
    </message>
    <message>
        <source>言葉</source>
        <translation>VORTOJ</translation>
    </message>
    <message>
        <source>題名か説明に言葉を含むエピソードを書き出す</source>
        <translation>eligi la epizodojn kun la VORTOJ en titolo aŭ priskribo</translation>
    </message>
    <message>
        <source>OPML ファイルのフィードを購読に加える</source>
        <translation>aldoni la fluojn de OPML-dosiero al la abonoj</translation>
    </message>
    <message>
        <source>購読を OPML で書き出す</source>
        <translation>eligi la abonojn kiel OPML</translation>
    </message>
    <message>
        <source>オプション:
</source>
        <translation>Opcioj:
</translation>
    </message>
    <message>
        <source>使い方: tolvanir [オプション...]
</source>
        <translation>Uzo: tolvanir [OPCIO...]
</translation>
    </message>
    <message>
        <source>エスペラント語のラジオ放送を聞くためのソフトです。十四の放送局の放送を
日付ごとに一覧にし、再生や保存をします。スクリーンリーダーとキーボードで
操作できます。
</source>
        <translation>Por aŭskulti radioelsendojn en Esperanto: listigas laŭ dato la elsendojn de
dek kvar stacioj, ludas kaj konservas ilin. La fenestroj parolas japane,
esperante aŭ angle, kaj estas faritaj por ekranlegilo kaj klavaro.
</translation>
    </message>
    <message>
        <source>-platform 名前 など、Qt のオプションも使えます。
終了コード: 0 正常終了、1 --list で放送が見つからない、またはフィードや
ファイルを読めない、2 コマンドラインの誤り
詳しくは man tolvanir をご覧ください。
</source>
        <translation>Ankaŭ la propraj opcioj de Qt, ekzemple -platform NOMO, estas akceptataj.
Elira stato: 0 sukceso; 1 --list trovis neniun elsendon, aŭ fluo aŭ dosiero
ne legeblis; 2 malĝusta komandlinio.
Pli en la manlibra paĝo: man tolvanir
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>nekonata opcio: %1</translation>
    </message>
    <message>
        <source>%1 には値が必要です</source>
        <translation>%1 bezonas valoron</translation>
    </message>
    <message>
        <source>%1 には値を付けられません</source>
        <translation>%1 ne akceptas valoron</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>neatendita argumento: %1</translation>
    </message>
    <message>
        <source>ホストファイルを読めません: %1</source>
        <translation>ne eblas legi la dosieron de gastigantoj: %1</translation>
    </message>
    <message>
        <source>OPML ファイルを読めません: %1</source>
        <translation>ne eblas legi la OPML-dosieron: %1</translation>
    </message>
    <message>
        <source>--search は --list、--feed、--feeds、--import-opml、--export-opml と同時に指定できません</source>
        <translation>--search ne iras kun --list, --feed, --feeds, --import-opml aŭ --export-opml</translation>
    </message>
    <message>
        <source>--stations に指定できるのは all だけです: %1</source>
        <translation>--stations akceptas nur la valoron all, ne: %1</translation>
    </message>
    <message>
        <source>--stations は --list と一緒に指定してください</source>
        <translation>--stations iras nur kun --list</translation>
    </message>
    <message>
        <source>--list、--feed、--feeds、--import-opml、--export-opml はひとつだけ指定してください</source>
        <translation>donu nur unu el --list, --feed, --feeds, --import-opml, --export-opml</translation>
    </message>
    <message>
        <source>番組ディレクトリで言葉に合う番組を探して書き出す</source>
        <translation>serĉi elsendojn en podkastaj katalogoj kaj eligi ilin</translation>
    </message>
</context>
<context>
    <name>tolvanir::FeedMode</name>
    <message>
        <source>フィードのアドレスでも読めるファイルでもありません: %1</source>
        <translation>nek adreso de fluo nek legebla dosiero: %1</translation>
    </message>
    <message>
        <source>フィードが大きすぎます（32 MB を超えています）: %1</source>
        <translation>la fluo estas tro granda (pli ol 32 MB): %1</translation>
    </message>
    <message>
        <source>検索できませんでした</source>
        <translation>la serĉo malsukcesis</translation>
    </message>
    <message>
        <source>OPML ファイルを読めません: %1（%2）</source>
        <translation>ne eblas legi la OPML-dosieron: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n 件の購読を加えました。</source>
        <translation>
            <numerusform>Aldonis %n abonon.</numerusform>
            <numerusform>Aldonis %n abonojn.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvanir::ListMode</name>
    <message>
        <source>リストが作成できません</source>
        <translation>ne eblis konstrui la listojn</translation>
    </message>
</context>
</TS>
