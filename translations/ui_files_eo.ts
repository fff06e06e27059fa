<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::FilesGuide</name>
    <message>
        <source>保存されているMP3ファイルの再生方法</source>
        <translation>Ludi konservitajn MP3-dosierojn</translation>
    </message>
    <message>
        <source>●保存されているMP3ファイルの再生方法</source>
        <translation>●Ludi konservitajn MP3-dosierojn</translation>
    </message>
    <message>
        <source>ファイルリストには、選ばれているフォルダのMP3ファイルの
名前と大きさが表示されます。

「名前順」のオプションボタンを選ぶとファイル名の順に、
「作成日 降順」を選ぶと新しい順に並びます。
メニューの「並び替え」（Alt+S）でも同じことができます。

聞きたいファイルを選んで Enter キーを押すか、
ダブルクリックしてください。

フォルダは、はじめは保存先のフォルダです。
ほかのフォルダやドライブは、左のリストで選びます。</source>
        <translation>La dosierlisto montras la nomon kaj la grandon de ĉiu MP3-dosiero
en la elektita dosierujo.

La butono „Laŭ nomo“ ordigas la dosierojn laŭ iliaj nomoj,
la butono „Laŭ dato, plej novaj unue“ metas la plej novajn supren.
La menuo „Ordigi“ (Alt+O) faras la samon.

Elektu la dosieron, kiun vi volas aŭskulti, kaj premu Enter,
aŭ duoble alklaku ĝin.

Komence la dosierujo estas la elŝutujo.
Aliajn dosierujojn kaj diskojn vi elektas en la listoj maldekstre.</translation>
    </message>
    <message>
        <source>MP３ファイルの削除の方法</source>
        <translation>Forigi MP3-dosierojn</translation>
    </message>
    <message>
        <source>●MP3ファイルの削除方法</source>
        <translation>●Forigi MP3-dosierojn</translation>
    </message>
    <message>
        <source>再生するときと同じようにファイルを選んでから、
メニューの「削除」（Alt+D）を選んでください。

ファイル名に続けて、削除してよいかの確認が出ます。
Y で削除し、N で取り消します。</source>
        <translation>Elektu la dosieron kiel por aŭskulti ĝin,
kaj poste elektu „Forigi“ (Alt+I) en la menuo.

Vi aŭdos la nomon de la dosiero kaj la demandon, ĉu forigi ĝin.
„Jes“ (J) forigas ĝin, „Ne“ (N) lasas ĝin.</translation>
    </message>
    <message>
        <source>フォルダの変更方法</source>
        <translation>Ŝanĝi la dosierujon</translation>
    </message>
    <message>
        <source>●ファイルリストに表示するフォルダの変更方法</source>
        <translation>●Ŝanĝi la dosierujon de la dosierlisto</translation>
    </message>
    <message>
        <source>フォルダリストでフォルダ名をクリックする（上下の矢印キーで選ぶ）と、
そのフォルダのMP3ファイル名がファイルリストに表示されます。

ダブルクリックすると、フォルダリストには、そのフォルダを中心に、
上に親のフォルダ、下にサブフォルダが表示されます。</source>
        <translation>Kiam vi elektas dosierujon en la dosierujlisto (per la sagoklavoj
supren kaj malsupren, aŭ per alklako), la dosierlisto montras ĝiajn MP3-dosierojn.
Enter iras al la dosierlisto.

La dekstra sagoklavo aŭ duobla alklako malfermas la dosierujon:
la dosierujlisto tiam montras super ĝi la dosierujojn, kiuj enhavas ĝin,
kaj sub ĝi ĝiajn subdosierujojn.
La maldekstra sagoklavo iras al la diskolisto.</translation>
    </message>
    <message>
        <source>ドライブの変更</source>
        <translation>Ŝanĝi la diskon</translation>
    </message>
    <message>
        <source>●ドライブの変更</source>
        <translation>●Ŝanĝi la diskon</translation>
    </message>
    <message>
        <source>ドライブリストでドライブ名を選び、
ダブルクリックするか Enter キーを押してください。

そのあとは、前の項目と同じようにフォルダを変更します。</source>
        <translation>Elektu diskon en la diskolisto
kaj duoble alklaku ĝin aŭ premu Enter.

Poste ŝanĝu la dosierujon kiel en la antaŭa temo.</translation>
    </message>
    <message>
        <source>保存先の変更方法</source>
        <translation>Ŝanĝi la elŝutujon</translation>
    </message>
    <message>
        <source>●保存先の変更方法</source>
        <translation>●Ŝanĝi la elŝutujon</translation>
    </message>
    <message>
        <source>新しい保存先が表示中のフォルダと違うときは、
まず前の項目のようにフォルダを変更してから、
メニューの「保存先変更」（Alt+C）を選んでください。

ドライブの空き容量が100MBより少ないときは、そのことが表示され、
保存先は変わりません。

そうでなければ、フォルダ名とともに確認が出ます。
Y か Enter で変更し、N で取り消します。

保存先は記録され、次の起動のときにも使われます。</source>
        <translation>Se la nova elŝutujo ne estas la montrata dosierujo,
unue ŝanĝu la dosierujon kiel en la antaŭaj temoj,
kaj poste elektu „Ŝanĝi elŝutujon“ (Alt+E) en la menuo.

Se la disko havas malpli ol 100 MB da libera spaco, vi aŭdos tion,
kaj la elŝutujo restas la sama.

Alie vi aŭdos la nomon de la dosierujo kaj demandon.
„Jes“ (J) aŭ Enter ŝanĝas la elŝutujon, „Ne“ (N) lasas ĝin.

La programo memoras la elŝutujon ankaŭ por la venontaj startoj.</translation>
    </message>
    <message>
        <source> 続きを読みますか？</source>
        <translation>Ĉu legi la sekvan temon?</translation>
    </message>
</context>
<context>
    <name>tolvanir::FilesScreen</name>
    <message>
        <source>%1を削除しますか</source>
        <translation>Ĉu forigi %1?</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>La dosiero ne povas esti forigita</translation>
    </message>
    <message>
        <source>フォルダがありません。保存先は変更できません。</source>
        <translation>La dosierujo ne ekzistas. La elŝutujo ne povas esti ŝanĝita.</translation>
    </message>
    <message>
        <source>%1ﾄﾞﾗｲﾌﾞの空容量は %2MBです。</source>
        <translation>Libera spaco sur la disko %1: %2 MB.</translation>
    </message>
    <message>
        <source>空き容量が不足のため変更できません。</source>
        <translation>Ne estas sufiĉe da libera spaco, do la elŝutujo ne povas esti ŝanĝita.</translation>
    </message>
    <message>
        <source>変更先は現在と同じです </source>
        <translation>Tio jam estas la elŝutujo.</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ先を %1 に変更しますか？</source>
        <translation>Ĉu ŝanĝi la elŝutujon al %1?</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ名を入力してください</source>
        <translation>Tajpu la nomon de la nova dosierujo</translation>
    </message>
    <message>
        <source>%1ﾄﾞﾗｲﾌﾞ</source>
        <translation>disko %1</translation>
    </message>
    <message>
        <source>保存先を %1 に変更しました。</source>
        <translation>La elŝutujo nun estas %1.</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽはﾌｫﾙﾀﾞﾘｽﾄです。</source>
        <translation>Fokuso en la dosierujlisto. </translation>
    </message>
    <message>
        <source>選択されているのは&#x3000;%1</source>
        <translation>Elektita: %1</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。</source>
        <translation>Fokuso en la diskolisto. </translation>
    </message>
    <message>
        <source>選択されているﾄﾞﾗｲﾌﾞは%1</source>
        <translation>Elektita: %1</translation>
    </message>
    <message>
        <source>並び替えオプションボタン</source>
        <translation>butonoj de la ordo</translation>
    </message>
    <message>
        <source>作成日降順</source>
        <translation>laŭ dato, plej novaj unue</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>laŭ nomo</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>dosieroj</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>dosierujoj</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>diskoj</translation>
    </message>
    <message>
        <source>他</source>
        <translation>alia</translation>
    </message>
    <message>
        <source>フォーカス移動オプションボタン</source>
        <translation>butonoj de la fokuso</translation>
    </message>
    <message>
        <source>フォーカスはファイルリスト</source>
        <translation>Fokuso en la dosierlisto</translation>
    </message>
    <message>
        <source>MP３ファイルはありません。 </source>
        <translation>Neniu MP3-dosiero estas ĉi tie.</translation>
    </message>
    <message>
        <source>選択されているファイルは </source>
        <translation>Elektita dosiero:</translation>
    </message>
    <message>
        <source>フォーカスはフォルダリストです。</source>
        <translation>Fokuso en la dosierujlisto.</translation>
    </message>
    <message>
        <source>選択されているフォルダは </source>
        <translation>Elektita dosierujo:</translation>
    </message>
    <message>
        <source>フォーカスはドライブリストです。</source>
        <translation>Fokuso en la diskolisto.</translation>
    </message>
    <message>
        <source>選択されているドライブは </source>
        <translation>Elektita disko: </translation>
    </message>
    <message>
        <source>フォーカスは%1</source>
        <translation>Fokuso: %1</translation>
    </message>
    <message numerus="yes">
        <source>MP３ファイルの数は  %n。</source>
        <translation>
            <numerusform>Estas %n MP3-dosiero.</numerusform>
            <numerusform>Estas %n MP3-dosieroj.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvanir::FilesWindow</name>
    <message>
        <source>tolvanir&#x3000;MP3ファイル画面</source>
        <translation>tolvanir - MP3-dosieroj</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽ</source>
        <translation>Fokuso</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ</source>
        <translation>Dosieroj</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ</source>
        <translation>Dosierujoj</translation>
    </message>
    <message>
        <source>ﾄﾞﾗｲﾌﾞ</source>
        <translation>Diskoj</translation>
    </message>
    <message>
        <source>他</source>
        <translation>Alia</translation>
    </message>
    <message>
        <source>並び替え</source>
        <translation>Ordo</translation>
    </message>
    <message>
        <source>作成日 降順(&amp;T)</source>
        <translation>Laŭ &amp;dato, plej novaj unue</translation>
    </message>
    <message>
        <source>名前順(&amp;N)</source>
        <translation>Laŭ &amp;nomo</translation>
    </message>
    <message>
        <source>ドライブリスト</source>
        <translation>Diskolisto</translation>
    </message>
    <message>
        <source>フォルダリスト</source>
        <translation>Dosierujlisto</translation>
    </message>
    <message>
        <source>ファイルリスト</source>
        <translation>Dosierlisto</translation>
    </message>
    <message>
        <source>フォーカス(&amp;F)</source>
        <translation>&amp;Fokuso</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに移動(&amp;0)</source>
        <translation>&amp;0 Al la dosierlisto</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞに移動(&amp;1)</source>
        <translation>&amp;1 Al la dosierujlisto</translation>
    </message>
    <message>
        <source>ﾄﾞﾗｲﾌﾞに移動(&amp;2)</source>
        <translation>&amp;2 Al la diskolisto</translation>
    </message>
    <message>
        <source>保存先変更(&amp;C)</source>
        <translation>Ŝanĝi &amp;elŝutujon</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ作成(&amp;M)</source>
        <translation>&amp;Krei dosierujon</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>Forig&amp;i</translation>
    </message>
    <message>
        <source>並び替え(&amp;S)</source>
        <translation>&amp;Ordigi</translation>
    </message>
    <message>
        <source>作成日順</source>
        <translation>Laŭ dato, plej novaj unue</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>Laŭ nomo</translation>
    </message>
    <message>
        <source>ｶﾞｲﾄﾞ(&amp;G)</source>
        <translation>&amp;Gvido</translation>
    </message>
    <message>
        <source>戻る(&amp;R)</source>
        <translation>&amp;Reen</translation>
    </message>
</context>
</TS>
