<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::Library</name>
    <message>
        <source>開けません</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>ポッドキャストのデータベースを使えません: %1（%2）
この実行中の変更は保存されません。</source>
        <translation>Cannot use the podcast database: %1 (%2)
Changes made while the program runs this time will not be saved.</translation>
    </message>
    <message>
        <source>フォルダを作れません</source>
        <translation>cannot create the folder</translation>
    </message>
    <message>
        <source>ファイルではありません</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>新しい版の Tolvanir のデータベースです（版 %1、この版が読めるのは %2 まで）</source>
        <translation>it is a database of a newer Tolvanir (version %1; this Tolvanir reads up to version %2)</translation>
    </message>
    <message>
        <source>壊れていて、別の名前にも移せません</source>
        <translation>it is damaged and cannot be moved aside</translation>
    </message>
    <message>
        <source>ポッドキャストのデータベースが壊れていたため、%1 として残し、新しく作りました。</source>
        <translation>The podcast database was damaged: it was kept as %1, and a new one was made.</translation>
    </message>
    <message>
        <source>ポッドキャストのデータベースに書けません: %1</source>
        <translation>Cannot write to the podcast database: %1</translation>
    </message>
    <message numerus="yes">
        <source>エピソードが多すぎるため、新しい %n 件だけを残しました</source>
        <translation>
            <numerusform>Too many episodes: only the newest %n was kept</numerusform>
            <numerusform>Too many episodes: only the newest %n were kept</numerusform>
        </translation>
    </message>
</context>
</TS>
