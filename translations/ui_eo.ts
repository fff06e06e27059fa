<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apliki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forĵeti</translation>
    </message>
</context>
<context>
    <name>tolvanir::Application</name>
    <message>
        <source> 実行中</source>
        <translation>Tolvanir jam funkcias.</translation>
    </message>
</context>
<context>
    <name>tolvanir::DownloadStatus</name>
    <message>
        <source>ダウンロードの進み具合</source>
        <translation>Progreso de la elŝuto</translation>
    </message>
</context>
</TS>
