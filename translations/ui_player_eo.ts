<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::PlayerWindow</name>
    <message>
        <source>再生／一時停止(&amp;P)	Space</source>
        <translation>Ludi/&amp;Paŭzi	Space</translation>
    </message>
    <message>
        <source>10秒戻る(&amp;B)	Left</source>
        <translation>&amp;Reen 10 sekundojn	Left</translation>
    </message>
    <message>
        <source>10秒進む(&amp;F)	Right</source>
        <translation>&amp;Antaŭen 10 sekundojn	Right</translation>
    </message>
    <message>
        <source>1分戻る(&amp;K)	Ctrl+Left</source>
        <translation>Reen 1 &amp;minuton	Ctrl+Left</translation>
    </message>
    <message>
        <source>1分進む(&amp;J)	Ctrl+Right</source>
        <translation>Antaŭen 1 mi&amp;nuton	Ctrl+Right</translation>
    </message>
    <message>
        <source>先頭へ(&amp;H)	Home</source>
        <translation>Al la &amp;komenco	Home</translation>
    </message>
    <message>
        <source>位置を読む(&amp;T)	T</source>
        <translation>&amp;Diri la pozicion	T</translation>
    </message>
    <message>
        <source>前のチャプター(&amp;P)	Page Up</source>
        <translation>&amp;Antaŭa ĉapitro	Page Up</translation>
    </message>
    <message>
        <source>次のチャプター(&amp;N)	Page Down</source>
        <translation>&amp;Sekva ĉapitro	Page Down</translation>
    </message>
    <message>
        <source>音量を上げる(&amp;U)	Up</source>
        <translation>Pli &amp;laŭte	Up</translation>
    </message>
    <message>
        <source>音量を下げる(&amp;D)	Down</source>
        <translation>Pli &amp;mallaŭte	Down</translation>
    </message>
    <message>
        <source>速くする(&amp;F)	]</source>
        <translation>Pli &amp;rapide	]</translation>
    </message>
    <message>
        <source>遅くする(&amp;S)	[</source>
        <translation>Pli malr&amp;apide	[</translation>
    </message>
    <message>
        <source>標準の速度(&amp;0)	0</source>
        <translation>&amp;Normala rapido	0</translation>
    </message>
    <message>
        <source>tolvanir&#x3000;再生画面</source>
        <translation>tolvanir - Ludilo</translation>
    </message>
    <message>
        <source>題名</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Pozicio</translation>
    </message>
    <message>
        <source>チャプター</source>
        <translation>Ĉapitro</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Laŭteco</translation>
    </message>
    <message>
        <source>再生(&amp;P)</source>
        <translation>&amp;Ludado</translation>
    </message>
    <message>
        <source>チャプター(&amp;C)</source>
        <translation>Ĉ&amp;apitroj</translation>
    </message>
    <message>
        <source>チャプター一覧(&amp;L)</source>
        <translation>&amp;Listo de ĉapitroj</translation>
    </message>
    <message>
        <source>音量・速度(&amp;O)</source>
        <translation>&amp;Sono kaj rapido</translation>
    </message>
    <message>
        <source>戻る(&amp;R)</source>
        <translation>&amp;Reen</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Eliri</translation>
    </message>
    <message>
        <source>チャプターはありません</source>
        <translation>Neniuj ĉapitroj</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>チャプターを選んでください</source>
        <translation>Elektu ĉapitron</translation>
    </message>
    <message>
        <source>チャプター一覧</source>
        <translation>Ĉapitroj</translation>
    </message>
    <message>
        <source>フォーカスは%1&#x3000;%2</source>
        <translation>Fokuso ĉe %1, %2</translation>
    </message>
    <message>
        <source>&#x3000;チャプター %1</source>
        <translation>, ĉapitro %1</translation>
    </message>
    <message>
        <source>&#x3000;%1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Neniu</translation>
    </message>
    <message>
        <source>%1/%2&#x3000;%3</source>
        <translation>%1 el %2: %3</translation>
    </message>
    <message>
        <source>&#x3000;一時停止中</source>
        <translation> (paŭzita)</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1-obla</translation>
    </message>
</context>
</TS>
