<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::NotesWindow</name>
    <message>
        <source>tolvanir&#x3000;内容</source>
        <translation>tolvanir - Pri la epizodo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Pri la epizodo</translation>
    </message>
    <message>
        <source>フォーカスはエピソードの内容</source>
        <translation>Fokuso en la informoj pri la epizodo</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsFocus</name>
    <message>
        <source>フォーカスは検索結果</source>
        <translation>Fokuso en la serĉrezultoj</translation>
    </message>
    <message>
        <source>エピソードは選択されていません。</source>
        <translation>Neniu epizodo estas elektita.</translation>
    </message>
    <message>
        <source>フォーカスは番組リスト</source>
        <translation>Fokuso en la podkastlisto</translation>
    </message>
    <message>
        <source>番組は選択されていません。</source>
        <translation>Neniu podkasto estas elektita.</translation>
    </message>
    <message>
        <source>フォーカスはエピソードリスト</source>
        <translation>Fokuso en la epizodlisto</translation>
    </message>
    <message>
        <source>フォーカスはURL表示テキストボックス&#x3000;</source>
        <translation>Fokuso en la adreso (URL)</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsGuide</name>
    <message>
        <source>ポッドキャスト画面の使い方</source>
        <translation>Kiel uzi la podkastojn</translation>
    </message>
    <message>
        <source>●ポッドキャスト画面の使い方</source>
        <translation>●Kiel uzi la podkastojn</translation>
    </message>
    <message>
        <source>この画面では、購読しているエスペラントのポッドキャストの
新しい放送（エピソード）を聞くことができます。

左の番組リストには、番組ごとに名前、エピソードの数、
いちばん新しいエピソードの日付が表示されます。
右のエピソードリストには、選んだ番組のエピソードが新しい順に、
日付、題名、長さの順で表示されます。

画面を開くと、前回読み込んだエピソードがすぐに表示され、
そのあと裏で番組を更新します。メニューの「更新」（Alt+U）でも更新できます。
読み込めなかった番組は、まとめて一度だけ知らせます。</source>
        <translation>Ĉi tie vi aŭskultas la novajn elsendojn (epizodojn)
de la Esperantaj podkastoj, kiujn vi abonas.

La podkastlisto maldekstre montras por ĉiu podkasto ĝian nomon,
la nombron de ĝiaj epizodoj kaj la daton de la plej nova.
La epizodlisto dekstre montras la epizodojn de la elektita podkasto,
la plej novan unue: la daton, la titolon kaj la daŭron.

Kiam la fenestro malfermiĝas, ĝi tuj montras la epizodojn legitajn lastfoje,
kaj poste aktualigas la podkastojn fone. La menuo „Aktualigi“ (Alt+T) faras tion ankaŭ.
Podkastojn, kiuj ne legiĝis, la programo anoncas kune, nur unufoje.</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Klavoj</translation>
    </message>
    <message>
        <source>●キー操作</source>
        <translation>●Klavoj</translation>
    </message>
    <message>
        <source>番組リストで上下の矢印キーで番組を選び、
右の矢印キーか Enter キーでエピソードリストに移ります。
エピソードリストから左の矢印キーで番組リストに戻ります。

エピソードを選んで Enter キーを押すか、ダブルクリックすると、
ダウンロードの設定にしたがって再生します。
S キーで#を付け、スペースキーで#を消します。
ダウンロード中は Esc キーで中止できます。

メニューの「ﾌｫｰｶｽ」（Alt+F）で二つのリストに移れます。
F1 キーでフォーカスの場所と選ばれている行を知らせます。
「戻る」（Alt+R）でメイン画面に戻ります。</source>
        <translation>En la podkastlisto elektu podkaston per la sagoklavoj supren kaj malsupren;
la dekstra sagoklavo aŭ Enter iras al la epizodlisto.
El la epizodlisto la maldekstra sagoklavo revenas al la podkastlisto.

Elektu epizodon kaj premu Enter aŭ duoble alklaku ĝin:
la programo ludas ĝin laŭ la agordo de la elŝutoj.
S aldonas la markon #, la spacoklavo forigas ĝin.
Dum elŝuto Esc haltigas ĝin.

La menuo „Fokuso“ (Alt+F) iras al ambaŭ listoj.
F1 diras, kie estas la fokuso kaj kiu linio estas elektita.
„Reen“ (Alt+R) revenas al la ĉefa fenestro.</translation>
    </message>
    <message>
        <source>エピソードの保存</source>
        <translation>Konservi epizodojn</translation>
    </message>
    <message>
        <source>●エピソードの保存</source>
        <translation>●Konservi epizodojn</translation>
    </message>
    <message>
        <source>個別の名前で保存する設定では、エピソードは保存先のフォルダに、
音声のアドレスの最後の部分の名前で保存されます。
同じ名前のファイルがすでにあるときは、番組名と日付を前に付けます。
ほかのファイルを上書きすることはありません。

行の最後の印は、日付リストと同じです。

* 保存されたファイルが存在する

# ダウンロード要求

@ ダウンロード中

#を付けたエピソードは、次のダウンロードのあとに続けて保存されます。
保存したファイルは、MP3ファイル画面でほかのファイルと同じように
再生や削除ができます。</source>
        <translation>Kiam la elŝutoj estas konservataj kun siaj propraj nomoj (menuo MP3 de la ĉefa fenestro),
ĉiu epizodo estas konservata en la elŝutujo sub la lasta parto de sia sonadreso.
Se dosiero kun la sama nomo jam ekzistas, la nomo de la podkasto kaj la dato venas antaŭ ĝi.
Neniu alia dosiero estas iam anstataŭigita.

La markoj ĉe la fino de la linio estas tiuj de la datolisto en la ĉefa fenestro:

* la dosiero estas konservita

# elŝuto petita

@ elŝutata

Epizodoj markitaj per # estas konservataj unu post la alia post la sekva elŝuto.
Konservitajn dosierojn vi povas ludi kaj forigi en la fenestro de la MP3-dosieroj,
kiel ĉiujn aliajn dosierojn.</translation>
    </message>
    <message>
        <source>番組の追加と解除</source>
        <translation>Aboni kaj malaboni</translation>
    </message>
    <message>
        <source>●番組の追加と解除</source>
        <translation>●Aboni kaj malaboni</translation>
    </message>
    <message>
        <source>メニューの「購読追加」（Alt+A）を選び、番組のフィードのアドレスか、
フィードを案内しているウェブページのアドレスを入力してください。
一度読み込んで確かめてから追加します。
読み込めないときは理由を知らせ、何も追加しません。

番組リストで番組を選んでメニューの「購読解除」（Alt+D）を選ぶと、
確認のあとで解除します。保存したファイルは残ります。

メニューの「OPML」（Alt+O）で、ほかのプログラムの購読リストを
読み込んだり、書き出したりできます。</source>
        <translation>Elektu „Nova abono“ (Alt+N) en la menuo kaj tajpu la adreson de la fluo de la podkasto,
aŭ la adreson de retpaĝo, kiu montras al la fluo.
La programo unue legas la fluon por kontroli ĝin, kaj nur poste aldonas ĝin.
Se ĝi ne legeblas, vi aŭdos kial, kaj nenio estas aldonita.

Por malaboni, elektu la podkaston en la podkastlisto kaj „Malaboni“ (Alt+M) en la menuo;
la programo demandas antaŭe. La konservitaj dosieroj restas.

Per la menuo „OPML“ (Alt+O) vi povas importi la abonojn de alia programo
aŭ eksporti la viajn.</translation>
    </message>
    <message>
        <source>新着と済、内容</source>
        <translation>Novaj, aŭskultitaj kaj informoj</translation>
    </message>
    <message>
        <source>●新着と済、内容</source>
        <translation>●Novaj, aŭskultitaj kaj informoj</translation>
    </message>
    <message>
        <source>更新で新しく届いたエピソードは、行の初めに「新」が付きます。
番組リストには、番組ごとに新着の数が表示されます。
再生するか、ダウンロードするか、メニューの「ｴﾋﾟｿｰﾄﾞ」（Alt+E）の
「新着の印を消す」を選ぶと、「新」は消えます。

最後まで聞いたエピソードは、行の最後の印の前に「済」が付きます。
「済の印を付ける」「済の印を消す」でも変えられます。
番組のすべてのエピソードの印は、メニューの「番組」（Alt+B）で変えられます。
「新着のある番組を先に並べる」を選ぶと、新着のある番組が先頭に来ます。

エピソードを選んで I キーを押すと、題名、日付、長さ、説明、
チャプター、リンクが表示されます。上下の矢印キーで一行ずつ読めます。
Esc キーで閉じると、元の行に戻ります。</source>
        <translation>Epizodoj, kiujn aktualigo alportis, estas markitaj kiel novaj ĉe la komenco de siaj linioj,
kaj la podkastlisto diras, kiom da novaj epizodoj havas ĉiu podkasto.
La marko malaperas, kiam vi ludas aŭ elŝutas la epizodon,
aŭ kiam vi elektas „Malmarki kiel nova“ en la menuo „Epizodo“ (Alt+E).

Epizodoj aŭskultitaj ĝis la fino estas markitaj kiel aŭskultitaj ĉe la fino de siaj linioj, antaŭ la aliaj markoj.
Ankaŭ „Marki kiel aŭskultita“ kaj „Malmarki kiel aŭskultita“ ŝanĝas tion.
La menuo „Podkasto“ (Alt+P) ŝanĝas la markojn de ĉiuj epizodoj de podkasto;
„Podkastoj kun novaj epizodoj unue“ metas la podkastojn kun novaj epizodoj supren.

Elektu epizodon kaj premu I por legi ĝian titolon, daton, daŭron, priskribon,
ĉapitrojn kaj ligilojn. La sagoklavoj supren kaj malsupren legas ilin linion post linio.
Esc fermas ilin kaj revenigas vin al la sama linio.</translation>
    </message>
    <message>
        <source>検索と自動ダウンロード</source>
        <translation>Serĉo kaj aŭtomataj elŝutoj</translation>
    </message>
    <message>
        <source>●検索と自動ダウンロード</source>
        <translation>●Serĉo kaj aŭtomataj elŝutoj</translation>
    </message>
    <message>
        <source>Ctrl+F キーか、メニューの「検索」（Alt+K）で探す言葉を入力すると、
すべての番組から、題名か説明にその言葉を含むエピソードを探します。
エスペラントの字は、ĉ のほか、cx のような x 方式や、
字上符のない c でも探せます。大文字と小文字は区別しません。
検索結果では、Enter キー、S キー、スペースキー、I キーが
エピソードリストと同じように使えます。Esc キーで元のリストに戻ります。

番組は、メニューの「設定」（Alt+S）で決めた間隔（初めは 6 時間）ごとに
自動で更新されます。0 にすると、自動では更新しません。

メニューの「番組」で「新しいエピソードを自動でダウンロード」を選んだ番組は、
個別の名前で保存する設定のとき、新しいエピソードを自動でダウンロードします。
保存先の空き容量が、設定した量（初めは 1 GB）を下回りそうなときは、
ダウンロードを止めて知らせます。</source>
        <translation>Premu Ctrl+F aŭ elektu „Serĉi“ (Alt+S) en la menuo kaj tajpu la serĉatajn vortojn:
la programo trovas en ĉiuj podkastoj la epizodojn, kies titolo aŭ priskribo enhavas ilin.
La Esperantajn literojn vi povas tajpi kiel ĉ, laŭ la x-sistemo (cx)
aŭ sen supersigno (c). Majuskloj kaj minuskloj egalas.
En la serĉrezultoj Enter, S, la spacoklavo kaj I funkcias
kiel en la epizodlisto. Esc revenas al la antaŭa listo.

La podkastoj aktualiĝas aŭtomate post la intervalo agordita en la menuo „Agordoj“ (Alt+A)
(komence 6 horoj). Per 0 ili ne aktualiĝas aŭtomate.

Por podkastoj, por kiuj vi elektis „Aŭtomate elŝuti novajn epizodojn“ en la menuo „Podkasto“,
la programo elŝutas la novajn epizodojn mem, kiam la elŝutoj estas konservataj kun siaj propraj nomoj.
Se la libera spaco de la elŝutujo malsupreniĝus sub la agorditan kvanton (komence 1 GB),
ĝi ĉesas elŝuti kaj diras tion.</translation>
    </message>
    <message>
        <source> 続きを読みますか？</source>
        <translation>Ĉu legi la sekvan temon?</translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsSettings</name>
    <message>
        <source>番組を自動で更新しません</source>
        <translation>La podkastoj ne aktualiĝas aŭtomate</translation>
    </message>
    <message numerus="yes">
        <source>自動更新の間隔を %n 時間にしました</source>
        <translation>
            <numerusform>La podkastoj aktualiĝas aŭtomate ĉiun %n horon</numerusform>
            <numerusform>La podkastoj aktualiĝas aŭtomate ĉiujn %n horojn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvanir::PodcastsWindow</name>
    <message>
        <source>OPML (*.opml *.xml);;すべてのファイル (*)</source>
        <translation>OPML (*.opml *.xml);;Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽ(&amp;F)</source>
        <translation>&amp;Fokuso</translation>
    </message>
    <message>
        <source>番組リストに移動(&amp;0)</source>
        <translation>&amp;0 Al la podkastlisto</translation>
    </message>
    <message>
        <source>エピソードリストに移動(&amp;1)</source>
        <translation>&amp;1 Al la epizodlisto</translation>
    </message>
    <message>
        <source>更新(&amp;U)</source>
        <translation>Ak&amp;tualigi</translation>
    </message>
    <message>
        <source>検索(&amp;K)</source>
        <translation>&amp;Serĉi</translation>
    </message>
    <message>
        <source>購読追加(&amp;A)</source>
        <translation>&amp;Nova abono</translation>
    </message>
    <message>
        <source>購読解除(&amp;D)</source>
        <translation>&amp;Malaboni</translation>
    </message>
    <message>
        <source>OPML(&amp;O)</source>
        <translation>&amp;OPML</translation>
    </message>
    <message>
        <source>OPML読み込み</source>
        <translation>Importi OPML</translation>
    </message>
    <message>
        <source>OPML書き出し</source>
        <translation>Eksporti OPML</translation>
    </message>
    <message>
        <source>再生画面(&amp;V)</source>
        <translation>&amp;Ludilo</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ中止(&amp;Q)</source>
        <translation>&amp;Haltigi elŝuton</translation>
    </message>
    <message>
        <source>ｶﾞｲﾄﾞ(&amp;G)</source>
        <translation>&amp;Gvido</translation>
    </message>
    <message>
        <source>戻る(&amp;R)</source>
        <translation>&amp;Reen</translation>
    </message>
    <message>
        <source>番組(&amp;B)</source>
        <translation>&amp;Podkasto</translation>
    </message>
    <message>
        <source>すべての新着の印を消す(&amp;N)</source>
        <translation>Malmarki ĉiujn kiel &amp;novajn</translation>
    </message>
    <message>
        <source>すべてに済の印を付ける(&amp;H)</source>
        <translation>Marki ĉiujn kiel &amp;aŭskultitajn</translation>
    </message>
    <message>
        <source>すべての済の印を消す(&amp;J)</source>
        <translation>Malmarki ĉiujn kiel aŭskul&amp;titajn</translation>
    </message>
    <message>
        <source>新しいエピソードを自動でダウンロード(&amp;T)</source>
        <translation>Aŭtomate &amp;elŝuti novajn epizodojn</translation>
    </message>
    <message>
        <source>新着のある番組を先に並べる(&amp;S)</source>
        <translation>Podkastoj kun novaj epizodoj &amp;unue</translation>
    </message>
    <message>
        <source>ｴﾋﾟｿｰﾄﾞ(&amp;E)</source>
        <translation>&amp;Epizodo</translation>
    </message>
    <message>
        <source>内容(&amp;I)</source>
        <translation>&amp;Informoj</translation>
    </message>
    <message>
        <source>新着の印を消す(&amp;N)</source>
        <translation>Malmarki kiel &amp;nova</translation>
    </message>
    <message>
        <source>済の印を付ける(&amp;H)</source>
        <translation>Marki kiel &amp;aŭskultita</translation>
    </message>
    <message>
        <source>済の印を消す(&amp;J)</source>
        <translation>Malmarki kiel aŭskul&amp;tita</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Agordoj</translation>
    </message>
    <message>
        <source>自動更新の間隔(&amp;1)</source>
        <translation>&amp;1 Intervalo de aŭtomata aktualigo</translation>
    </message>
    <message>
        <source>自動ダウンロードで残す空き容量(&amp;2)</source>
        <translation>&amp;2 Libera spaco por aŭtomataj elŝutoj</translation>
    </message>
    <message>
        <source>番組を自動で更新する間隔を、時間で入力してください（0 から 168。0 は自動で更新しません）。</source>
        <translation>Tajpu, post kiom da horoj la podkastoj aktualiĝu aŭtomate (de 0 ĝis 168; per 0 ili ne aktualiĝas aŭtomate).</translation>
    </message>
    <message>
        <source>自動更新の間隔</source>
        <translation>Intervalo de aŭtomata aktualigo</translation>
    </message>
    <message>
        <source>0 から 168 までの数を入力してください</source>
        <translation>Tajpu nombron de 0 ĝis 168</translation>
    </message>
    <message>
        <source>自動ダウンロードのときに保存先に残す空き容量を、GB で入力してください（例: 1、0.5）。</source>
        <translation>Tajpu, kiom da libera spaco la aŭtomataj elŝutoj lasu en la elŝutujo, en GB (ekzemple 1 aŭ 0.5).</translation>
    </message>
    <message>
        <source>自動ダウンロードで残す空き容量</source>
        <translation>Libera spaco por aŭtomataj elŝutoj</translation>
    </message>
    <message>
        <source>GB の数を入力してください（例: 1、0.5）</source>
        <translation>Tajpu nombron da GB (ekzemple 1 aŭ 0.5)</translation>
    </message>
    <message>
        <source>自動ダウンロードで残す空き容量を %1 GB にしました</source>
        <translation>La aŭtomataj elŝutoj nun lasas %1 GB da libera spaco</translation>
    </message>
    <message>
        <source>tolvanir&#x3000;ポッドキャスト画面</source>
        <translation>tolvanir - Podkastoj</translation>
    </message>
    <message>
        <source>番組リスト</source>
        <translation>Podkastlisto</translation>
    </message>
    <message>
        <source>エピソードリスト</source>
        <translation>Epizodlisto</translation>
    </message>
    <message>
        <source>検索結果</source>
        <translation>Serĉrezultoj</translation>
    </message>
    <message>
        <source>エピソードを読み込んでいます</source>
        <translation>La epizodoj estas legataj</translation>
    </message>
    <message>
        <source>エピソードの記録をデータベースに移しています</source>
        <translation>La epizodoj estas transigataj en la datumbazon</translation>
    </message>
    <message>
        <source>探す言葉を入力してください。</source>
        <translation>Tajpu la serĉatajn vortojn.</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Serĉi</translation>
    </message>
    <message>
        <source>検索できませんでした</source>
        <translation>La serĉo ne sukcesis</translation>
    </message>
    <message>
        <source>「%1」は見つかりませんでした</source>
        <translation>Nenio troviĝis por „%1“</translation>
    </message>
    <message numerus="yes">
        <source>検索結果 %n 件</source>
        <translation>
            <numerusform>%n serĉrezulto</numerusform>
            <numerusform>%n serĉrezultoj</numerusform>
        </translation>
    </message>
</context>
</TS>
