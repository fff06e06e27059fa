<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::Chapters</name>
    <message>
        <source>チャプター %1</source>
        <translation>Ĉapitro %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::FailureClues</name>
    <message>
        <source>接続が拒否されました</source>
        <translation>La servilo rifuzis la konekton</translation>
    </message>
    <message>
        <source>ホストが見つかりません</source>
        <translation>La servilo ne troveblas</translation>
    </message>
    <message>
        <source>サーバーの証明書を信頼できません</source>
        <translation>La atestilo de la servilo ne estas fidinda</translation>
    </message>
    <message>
        <source>タイムアウトしました</source>
        <translation>La servilo ne respondis ĝustatempe</translation>
    </message>
    <message>
        <source>受信が途中で切れました</source>
        <translation>La ricevado interrompiĝis</translation>
    </message>
    <message>
        <source>安全な接続（TLS）を確立できません</source>
        <translation>Ne eblas starigi sekuran konekton (TLS)</translation>
    </message>
    <message>
        <source>サーバーに接続できません</source>
        <translation>Ne eblas konektiĝi al la servilo</translation>
    </message>
    <message>
        <source>音声を出力できません</source>
        <translation>Ne eblas eligi la sonon</translation>
    </message>
    <message>
        <source>音声のファイルではありません</source>
        <translation>Ĝi ne estas sondosiero</translation>
    </message>
    <message>
        <source>再生できる音声が入っていません</source>
        <translation>Ĝi enhavas neniun ludeblan sonon</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Mankas memoro</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>Ne eblas legi ĝin</translation>
    </message>
    <message>
        <source>サウンドサーバーにつながりません</source>
        <translation>Ne eblas konektiĝi al la sonservilo</translation>
    </message>
    <message>
        <source>音声の出力先（サウンドサーバーかサウンドデバイス）が見つかりません</source>
        <translation>Troviĝas nenio por eligi la sonon (nek sonservilo nek sonaparato)</translation>
    </message>
</context>
<context>
    <name>tolvanir::MpvEngine</name>
    <message>
        <source>再生リストは再生できません</source>
        <translation>Ludlistoj ne estas ludeblaj</translation>
    </message>
    <message>
        <source>libmpv を開始できません</source>
        <translation>libmpv ne povas starti</translation>
    </message>
    <message>
        <source>再生の仕組み（libmpv）が命令を受け付けません：%1（%2）</source>
        <translation>La ludilo (libmpv) rifuzis ordonon: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tolvanir::MpvLibrary</name>
    <message>
        <source>libmpv が見つかりません</source>
        <translation>libmpv ne troviĝas</translation>
    </message>
    <message>
        <source>libmpv の版が合いません</source>
        <translation>La versio de libmpv ne taŭgas</translation>
    </message>
</context>
<context>
    <name>tolvanir::Player</name>
    <message>
        <source>再生できません：ファイルがありません</source>
        <translation>Ne eblas ludi: la dosiero ne ekzistas</translation>
    </message>
    <message>
        <source>再生できません：開けないアドレスです</source>
        <translation>Ne eblas ludi: ĉi tiu adreso ne estas malfermebla</translation>
    </message>
    <message>
        <source>再生できません：再生の仕組み（libmpv）を開始できません</source>
        <translation>Ne eblas ludi: la ludilo (libmpv) ne povas starti</translation>
    </message>
    <message>
        <source>前回の続き %1 から再生します</source>
        <translation>Daŭrigas de %1, kie vi haltis</translation>
    </message>
    <message>
        <source>この録音は途中から再生できません。最初から再生します</source>
        <translation>Ĉi tiu registraĵo ne ludeblas de la mezo. Ĝi ludas de la komenco.</translation>
    </message>
    <message>
        <source>音声を出力できません</source>
        <translation>Ne eblas eligi la sonon</translation>
    </message>
    <message>
        <source>設定の「再生方法」で「システムのプレーヤー」を選ぶこともできます。</source>
        <translation>En la agordoj, ĉe „Ludilo“, vi ankaŭ povas elekti „Sistema ludilo“.</translation>
    </message>
    <message>
        <source>再生できません：%1</source>
        <translation>Ne eblas ludi: %1</translation>
    </message>
    <message>
        <source>受信が途中で切れました</source>
        <translation>La ricevado interrompiĝis</translation>
    </message>
    <message>
        <source>再生終了</source>
        <translation>Ludado finiĝis</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Ludas</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Paŭzo</translation>
    </message>
    <message>
        <source>チャプターはありません</source>
        <translation>Ne estas ĉapitroj</translation>
    </message>
    <message>
        <source>最後のチャプターです</source>
        <translation>Jen la lasta ĉapitro</translation>
    </message>
    <message>
        <source>速度 %1倍</source>
        <translation>Rapido %1-obla</translation>
    </message>
    <message>
        <source>音量 %1</source>
        <translation>Laŭteco %1</translation>
    </message>
</context>
</TS>
