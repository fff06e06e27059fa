<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tolvanir::Directories</name>
    <message>
        <source>答えが大きすぎます</source>
        <translation>the answer is too large</translation>
    </message>
    <message>
        <source>答えが JSON ではありません</source>
        <translation>the answer is not JSON</translation>
    </message>
    <message>
        <source>検索に失敗したと答えました</source>
        <translation>it answered that the search failed</translation>
    </message>
    <message>
        <source>答えに番組の一覧がありません</source>
        <translation>the answer holds no list of shows</translation>
    </message>
</context>
</TS>
