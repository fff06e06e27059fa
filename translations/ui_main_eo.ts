<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::FocusReport</name>
    <message>
        <source>ﾌｫｰｶｽは</source>
        <translation>Fokuso ĉe </translation>
    </message>
    <message>
        <source>日付は選択されていません。 </source>
        <translation>Neniu dato estas elektita.</translation>
    </message>
    <message>
        <source>フォーカスは日付作成ボタン&#x3000;</source>
        <translation>Fokuso ĉe la butono Krei elsendolistojn</translation>
    </message>
    <message>
        <source>フォーカスは#を付けるボタン</source>
        <translation>Fokuso ĉe la butono Marki per #</translation>
    </message>
    <message>
        <source>フォーカスは%1のホームページ表示ボタン</source>
        <translation>Fokuso ĉe la butono, kiu malfermas la hejmpaĝon de %1</translation>
    </message>
    <message>
        <source>フォーカスはURL表示テキストボックス&#x3000;</source>
        <translation>Fokuso ĉe la tekstokampo de la adreso (URL)</translation>
    </message>
</context>
<context>
    <name>tolvanir::MainGuide</name>
    <message>
        <source>（概要）</source>
        <translation>(Superrigardo)</translation>
    </message>
    <message>
        <source>リアルオーディオの放送は、メニューバーの「ﾘｱﾙｵｰﾃﾞｨｵ」から聞くことができます。
MP3の放送は、「放送リスト作成」で放送リストを作ってから、
聞きたい放送を選んで Enter キーを押すか、ダブルクリックしてください。
日付や番組名の後ろには、次の記号が付くことがあります。

@ ダウンロード中
* ダウンロードして保存されたファイルが存在する
# ダウンロード要求</source>
        <translation>RealAudio-elsendojn vi trovas en la menuo RealAudio de la menubreto (Alt+R).
Por MP3-elsendoj unue kreu la elsendolistojn per la butono Krei elsendolistojn (Alt+L);
poste elektu elsendon en la listo de stacio kaj premu la enigan klavon, aŭ duoble alklaku ĝin.
Post dato aŭ nomo de elsendo povas stari unu el ĉi tiuj signoj:

@ estas elŝutata
* elŝutita kaj konservita: la dosiero ekzistas
# elŝutota</translation>
    </message>
    <message>
        <source>（MP3の放送を聞く場合）</source>
        <translation>(Aŭskulti MP3-elsendojn)</translation>
    </message>
    <message>
        <source>MP3の放送を聞く方法は二つあります。
一つは、ネット上のファイルを保存せずに開く方法です。設定は「しない」です。
中国国際放送は、ダウンロードの設定にかかわらず、いつもこの方法で聞きます。
もう一つは、ダウンロードして保存してから、すぐにファイルを開く方法です。
ブラウザの画面が出ないので、操作が楽になります。
保存先は、変更しなければこのソフトのフォルダです。
保存の方法は二つから選べます。
1&#x3000;毎回同じファイルに上書きする（設定は「temp.mp3に保存」）
2&#x3000;放送ごとに個別のファイル名で保存し、複数のファイルを残す（設定は「個別名で保存」）</source>
        <translation>Estas du manieroj aŭskulti MP3-elsendon.
La unua malfermas la dosieron en la reto sen konservi ĝin: la agordo &quot;Ne elŝuti&quot;.
Ĉinan Radion Internacian vi ĉiam aŭskultas tiel, kia ajn estas la agordo.
La dua elŝutas kaj konservas la dosieron, kaj tuj malfermas ĝin.
Neniu retumila fenestro aperas, do la laboro estas pli facila.
La dosieroj estas konservataj en la dosierujo de la programo, krom se vi elektas alian elŝutujon.
Vi povas konservi laŭ du manieroj:
1  ĉiufoje anstataŭigi la saman dosieron (la agordo &quot;Konservi kiel temp.mp3&quot;)
2  konservi ĉiun elsendon laŭ propra nomo kaj teni ĉiujn (la agordo &quot;Konservi laŭ propra nomo&quot;)
Elektu la agordon per la butonoj de la grupo Elŝuto, aŭ en Agordoj (Alt+A), Elŝuto.</translation>
    </message>
    <message>
        <source>（ダウンロードして保存するだけの場合）</source>
        <translation>(Elŝuti sen aŭskulti)</translation>
    </message>
    <message>
        <source>聞かずにダウンロードだけしたい場合は、放送を選んで「#を付ける」ボタンを押すか、S キーを押してください。
受け付けられると、放送の右に # が表示されます。
# を消すには、その放送を選んでスペースキーを押してください。
ダウンロードは、# の付いた放送、または個別名で保存の設定で印のない放送を、
Enter キーかダブルクリックで選んだときに行われます。
# を付けた放送は、ダウンロードの設定にかかわらず個別のファイル名で保存されます。</source>
        <translation>Por elŝuti elsendon sen aŭskulti ĝin, elektu ĝin kaj premu la butonon Marki per #, aŭ premu S.
Post akcepto # aperas post la elsendo.
Por forigi la #, elektu la elsendon kaj premu la spacoklavon.
La elŝuto okazas, kiam vi elektas per la eniga klavo aŭ duobla alklako elsendon markitan per #,
aŭ, kun la agordo &quot;Konservi laŭ propra nomo&quot;, elsendon sen signo.
Elsendo markita per # estas ĉiam konservata laŭ propra nomo, kia ajn estas la agordo.</translation>
    </message>
    <message>
        <source>(保存されたファイルを聞く場合)</source>
        <translation>(Aŭskulti konservitajn dosierojn)</translation>
    </message>
    <message>
        <source>保存された放送は、* の付いた放送を Enter キーかダブルクリックで選ぶと再生されます。
メニューバーの「MP3(&amp;M)」で開くMP3ファイル画面からも再生できます。
この画面には、保存先のMP3ファイルが名前と大きさとともに、新しい順に並びます。
並び順は、オプションボタンか、キーボードでは並び替えメニュー（Alt S）で、
新しい順と名前順を切り替えられます。
ファイルはマウスか上下の矢印キーで選び、Enter キーで再生します。</source>
        <translation>Konservita elsendo, markita per *, ekludas, kiam vi elektas ĝin per la eniga klavo aŭ duobla alklako.
Vi povas ludi ĝin ankaŭ el la ekrano de MP3-dosieroj, malfermata per MP3 en la menubreto (Alt+M).
Tiu ekrano listigas la MP3-dosierojn de la elŝutujo kun iliaj grandoj, la plej novajn unue.
Por ordigi ilin laŭ nomo, uzu la ordigajn butonojn aŭ la menuon Ordigi de tiu ekrano (Alt+O).
Elektu dosieron per la muso aŭ per la sagoklavoj supren kaj malsupren, kaj premu la enigan klavon por ludi ĝin.</translation>
    </message>
    <message>
        <source>(保存したファイルの削除方法）</source>
        <translation>(Forigi konservitajn dosierojn)</translation>
    </message>
    <message>
        <source>MP3ファイル画面で、再生するときと同じようにファイルを選び、
削除メニュー（Alt D）を使ってください。
削除してよいか確認されます。Y で削除し、N で取り消します。</source>
        <translation>En la ekrano de MP3-dosieroj elektu la dosieron kiel por ludi ĝin,
poste uzu Forigi en ĝia menubreto (Alt+I).
Vi estas demandata, ĉu forigi ĝin: Jes forigas la dosieron, Ne konservas ĝin.</translation>
    </message>
    <message>
        <source>（保存先の変更方法）</source>
        <translation>(Ŝanĝi la elŝutujon)</translation>
    </message>
    <message>
        <source>MP3ファイル画面のドライブとフォルダのリストで保存先を選び、
保存先変更のコマンド（Alt C）を使ってください。
フォルダ名が示されて確認されます。Y か Enter で変更し、N で取り消します。
保存先は記録され、次の起動のときにも使われます。
空き容量が100MBより少ないドライブへは、空き容量不足のメッセージが出て変更できません。
次にこの画面を開くと、新しい保存先が表示されます。</source>
        <translation>En la ekrano de MP3-dosieroj elektu la novan dosierujon en la listoj de diskoj kaj dosierujoj,
poste uzu Ŝanĝi elŝutujon en ĝia menubreto (Alt+E).
La nomo de la dosierujo estas montrata por konfirmo: Jes aŭ la eniga klavo ŝanĝas ĝin, Ne tenas la malnovan.
La elŝutujo estas memorata kaj uzata denove je la sekva lanĉo.
Disko kun malpli ol 100 MB da libera spaco ne elekteblas: mesaĝo diras, ke mankas spaco.
Kiam vi venontfoje malfermos la ekranon, ĝi montros la novan elŝutujon.</translation>
    </message>
    <message>
        <source>(リアルオーディオで聞くことのできる放送）</source>
        <translation>(Elsendoj en RealAudio)</translation>
    </message>
    <message>
        <source>メニューの「ﾘｱﾙｵｰﾃﾞｨｵ」を開くと、次の放送が選べます。
Radio 3ZZZ（月曜日の午後に更新されます）
中国国際放送の最近一週間分（毎日一時間）
バチカン放送の最新の放送（水曜日、木曜日、日曜日）</source>
        <translation>La menuo RealAudio (Alt+R) proponas ĉi tiujn elsendojn:
Radio 3ZZZ (ĝisdatigata lunde posttagmeze)
Ĉina Radio Internacia, la lastaj sep tagoj (po unu horo tage)
Vatikana Radio, la plej novaj elsendoj (merkrede, ĵaŭde, dimanĉe)</translation>
    </message>
    <message>
        <source>視覚障害者用</source>
        <translation>Por blindaj kaj vidhandikapitaj uzantoj</translation>
    </message>
    <message>
        <source>「ﾌｫｰｶｽ」メニューで、選んだ放送局の日付リストにフォーカスを移せます。
「設定」メニューには、ダウンロードの設定（三つの選択肢）と、
視覚障害者用メッセージの設定（出力しない、クリップボード、メッセージボックス）があります。
F1 キーで、今どこにフォーカスがあるかを知ることができます。
「保存先と空き容量」で、保存先のフォルダと空き容量がわかります。</source>
        <translation>La menuo Fokuso (Alt+F) movas la fokuson al la datolisto de la stacio, kiun vi elektas.
La menuo Agordoj (Alt+A) enhavas la agordon de elŝuto (tri elektoj)
kaj Anoncoj: kiel la programo sciigas vin pri tio, kio okazas (neniel, tondujo, mesaĝkesto aŭ voĉa legado).
F1 diras al vi, kie estas la fokuso.
Elŝutujo kaj libera spaco, en Agordoj, diras la elŝutujon kaj kiom da spaco estas libera.</translation>
    </message>
    <message>
        <source>続けますか</source>
        <translation>Ĉu daŭrigi?</translation>
    </message>
</context>
<context>
    <name>tolvanir::MainWindow</name>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Eliri</translation>
    </message>
    <message>
        <source>中国国際放送(&amp;C)</source>
        <translation>Ĉina Radio &amp;Internacia</translation>
    </message>
    <message>
        <source>Radio 3ZZZ (英語)</source>
        <translation>Radio 3ZZZ (en la angla)</translation>
    </message>
    <message>
        <source>ﾊﾞﾁｶﾝ放送</source>
        <translation>Vatikana Radio</translation>
    </message>
    <message>
        <source>ｷｭｰﾊﾞ放送</source>
        <translation>Radio Havano Kubo</translation>
    </message>
    <message>
        <source>エスペラント語放送</source>
        <translation>Esperantaj elsendoj</translation>
    </message>
    <message>
        <source>このソフトのHP</source>
        <translation>Hejmpaĝo de ĉi tiu programo</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Superrigardo</translation>
    </message>
    <message>
        <source>MP3による放送</source>
        <translation>MP3-elsendoj</translation>
    </message>
    <message>
        <source>&#x3000;ダウンロードして保存だけの場合</source>
        <translation>   Elŝuti sen aŭskulti</translation>
    </message>
    <message>
        <source>&#x3000;保存したファイルを聞く場合</source>
        <translation>   Aŭskulti konservitajn dosierojn</translation>
    </message>
    <message>
        <source>&#x3000;保存したファイルの削除方法</source>
        <translation>   Forigi konservitajn dosierojn</translation>
    </message>
    <message>
        <source>&#x3000;保存先の変更方法</source>
        <translation>   Ŝanĝi la elŝutujon</translation>
    </message>
    <message>
        <source>ﾘｱﾙｵｰﾃﾞｨｵによる放送</source>
        <translation>RealAudio-elsendoj</translation>
    </message>
    <message>
        <source>視覚障害者用</source>
        <translation>Por blindaj uzantoj</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Ne elŝuti</translation>
    </message>
    <message>
        <source>temp.mp3に保存</source>
        <translation>Konservi kiel temp.mp3</translation>
    </message>
    <message>
        <source>個別名で保存</source>
        <translation>Konservi laŭ propra nomo</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞしない</source>
        <translation>Ne elŝuti</translation>
    </message>
    <message>
        <source>固有名で保存</source>
        <translation>Konservi laŭ propra nomo</translation>
    </message>
    <message>
        <source>出力しない(&amp;0)</source>
        <translation>&amp;0 Neniel</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞ(&amp;1)</source>
        <translation>&amp;1 Tondujo</translation>
    </message>
    <message>
        <source>ﾒｯｾｰｼﾞﾎﾞｯｸｽ(&amp;2)</source>
        <translation>&amp;2 Mesaĝkesto</translation>
    </message>
    <message>
        <source>音声読み上げ(&amp;3)</source>
        <translation>&amp;3 Voĉa legado</translation>
    </message>
    <message>
        <source>内蔵プレーヤー(&amp;N)</source>
        <translation>&amp;Enkonstruita ludilo</translation>
    </message>
    <message>
        <source>システムのプレーヤー(&amp;S)</source>
        <translation>&amp;Sistema ludilo</translation>
    </message>
    <message>
        <source>放送リスト作成（&amp;L)</source>
        <translation>Krei elsendo&amp;listojn</translation>
    </message>
    <message>
        <source>#を付ける</source>
        <translation>Marki per #</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ</source>
        <translation>Elŝuto</translation>
    </message>
    <message>
        <source>ﾘｱﾙｵｰﾃﾞｨｵ(&amp;R)</source>
        <translation>&amp;RealAudio</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽ(&amp;F)</source>
        <translation>&amp;Fokuso</translation>
    </message>
    <message>
        <source>放送リスト作成(&amp;L)</source>
        <translation>Krei elsendo&amp;listojn</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Agordoj</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ設定</source>
        <translation>&amp;Elŝuto</translation>
    </message>
    <message>
        <source>視覚障害者用ﾒｯｾｰｼﾞ</source>
        <translation>&amp;Anoncoj</translation>
    </message>
    <message>
        <source>保存先と空き容量</source>
        <translation>Elŝutujo kaj libera spa&amp;co</translation>
    </message>
    <message>
        <source>HP(&amp;H)</source>
        <translation>&amp;Hejmpaĝoj</translation>
    </message>
    <message>
        <source>MP3(&amp;M)</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>ﾎﾟｯﾄﾞｷｬｽﾄ(&amp;P)</source>
        <translation>&amp;Podkastoj</translation>
    </message>
    <message>
        <source>再生画面(&amp;V)</source>
        <translation>Lud&amp;ilo</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞ中止(&amp;Q)</source>
        <translation>&amp;Nuligi elŝuton</translation>
    </message>
    <message>
        <source>ｶﾞｲﾄﾞ(&amp;G)</source>
        <translation>&amp;Gvido</translation>
    </message>
    <message>
        <source>再生方法</source>
        <translation>Lud&amp;ilo</translation>
    </message>
    <message>
        <source>再生方法：</source>
        <translation>Ludilo: </translation>
    </message>
    <message>
        <source>続けて再生(&amp;T)</source>
        <translation>&amp;Daŭra ludado</translation>
    </message>
    <message>
        <source>続けて再生：オン</source>
        <translation>Daŭra ludado: ŝaltita</translation>
    </message>
    <message>
        <source>続けて再生：オフ</source>
        <translation>Daŭra ludado: malŝaltita</translation>
    </message>
    <message>
        <source>放送局の選択(&amp;E)</source>
        <translation>Elekto de &amp;stacioj</translation>
    </message>
    <message>
        <source>ﾌｫｰｶｽは日付作成ボタン</source>
        <translation>Fokuso ĉe la butono Krei elsendolistojn</translation>
    </message>
</context>
<context>
    <name>tolvanir::SettingsMenus</name>
    <message>
        <source> ﾒｶﾞﾊﾞｲﾄ</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>&#x3000;ｷﾞｶﾞﾊﾞｲﾄ</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>保存先は%1</source>
        <translation>Elŝutujo: %1</translation>
    </message>
    <message>
        <source>空き容量は %1</source>
        <translation>Libera spaco: %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::SplashWindow</name>
    <message>
        <source>エスペラント語放送を聞くためのソフトを起動しています</source>
        <translation>Lanĉiĝas la programo por aŭskulti Esperantajn radioelsendojn</translation>
    </message>
</context>
</TS>
