<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>tolvanir::Directories</name>
    <message>
        <source>答えが大きすぎます</source>
        <translation>la respondo estas tro granda</translation>
    </message>
    <message>
        <source>答えが JSON ではありません</source>
        <translation>la respondo ne estas JSON</translation>
    </message>
    <message>
        <source>検索に失敗したと答えました</source>
        <translation>ĝi respondis, ke la serĉo malsukcesis</translation>
    </message>
    <message>
        <source>答えに番組の一覧がありません</source>
        <translation>la respondo enhavas neniun liston de elsendoj</translation>
    </message>
</context>
</TS>
