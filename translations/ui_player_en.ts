<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::PlayerWindow</name>
    <message>
        <source>再生／一時停止(&amp;P)	Space</source>
        <translation>Play/&amp;Pause	Space</translation>
    </message>
    <message>
        <source>10秒戻る(&amp;B)	Left</source>
        <translation>&amp;Back 10 seconds	Left</translation>
    </message>
    <message>
        <source>10秒進む(&amp;F)	Right</source>
        <translation>&amp;Forward 10 seconds	Right</translation>
    </message>
    <message>
        <source>1分戻る(&amp;K)	Ctrl+Left</source>
        <translation>Back 1 &amp;minute	Ctrl+Left</translation>
    </message>
    <message>
        <source>1分進む(&amp;J)	Ctrl+Right</source>
        <translation>Forward 1 mi&amp;nute	Ctrl+Right</translation>
    </message>
    <message>
        <source>先頭へ(&amp;H)	Home</source>
        <translation>Go to the &amp;start	Home</translation>
    </message>
    <message>
        <source>位置を読む(&amp;T)	T</source>
        <translation>&amp;Tell the position	T</translation>
    </message>
    <message>
        <source>前のチャプター(&amp;P)	Page Up</source>
        <translation>&amp;Previous chapter	Page Up</translation>
    </message>
    <message>
        <source>次のチャプター(&amp;N)	Page Down</source>
        <translation>&amp;Next chapter	Page Down</translation>
    </message>
    <message>
        <source>音量を上げる(&amp;U)	Up</source>
        <translation>Volume &amp;up	Up</translation>
    </message>
    <message>
        <source>音量を下げる(&amp;D)	Down</source>
        <translation>Volume &amp;down	Down</translation>
    </message>
    <message>
        <source>速くする(&amp;F)	]</source>
        <translation>&amp;Faster	]</translation>
    </message>
    <message>
        <source>遅くする(&amp;S)	[</source>
        <translation>&amp;Slower	[</translation>
    </message>
    <message>
        <source>標準の速度(&amp;0)	0</source>
        <translation>&amp;Normal speed	0</translation>
    </message>
    <message>
        <source>tolvanir&#x3000;再生画面</source>
        <translation>tolvanir - Player</translation>
    </message>
    <message>
        <source>題名</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>チャプター</source>
        <translation>Chapter</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>再生(&amp;P)</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>チャプター(&amp;C)</source>
        <translation>&amp;Chapters</translation>
    </message>
    <message>
        <source>チャプター一覧(&amp;L)</source>
        <translation>Chapter &amp;list</translation>
    </message>
    <message>
        <source>音量・速度(&amp;O)</source>
        <translation>&amp;Volume and Speed</translation>
    </message>
    <message>
        <source>戻る(&amp;R)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>チャプターはありません</source>
        <translation>No chapters</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>チャプターを選んでください</source>
        <translation>Choose a chapter</translation>
    </message>
    <message>
        <source>チャプター一覧</source>
        <translation>Chapters</translation>
    </message>
    <message>
        <source>フォーカスは%1&#x3000;%2</source>
        <translation>Focus on %1, %2</translation>
    </message>
    <message>
        <source>&#x3000;チャプター %1</source>
        <translation>, chapter %1</translation>
    </message>
    <message>
        <source>&#x3000;%1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1/%2&#x3000;%3</source>
        <translation>%1 of %2: %3</translation>
    </message>
    <message>
        <source>&#x3000;一時停止中</source>
        <translation> (paused)</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1x</translation>
    </message>
</context>
</TS>
