<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::Chapters</name>
    <message>
        <source>チャプター %1</source>
        <translation>Chapter %1</translation>
    </message>
</context>
<context>
    <name>tolvanir::FailureClues</name>
    <message>
        <source>接続が拒否されました</source>
        <translation>The server refused the connection</translation>
    </message>
    <message>
        <source>ホストが見つかりません</source>
        <translation>The server could not be found</translation>
    </message>
    <message>
        <source>サーバーの証明書を信頼できません</source>
        <translation>The server&apos;s certificate cannot be trusted</translation>
    </message>
    <message>
        <source>タイムアウトしました</source>
        <translation>The connection timed out</translation>
    </message>
    <message>
        <source>受信が途中で切れました</source>
        <translation>The transfer was cut off</translation>
    </message>
    <message>
        <source>安全な接続（TLS）を確立できません</source>
        <translation>A secure connection (TLS) could not be made</translation>
    </message>
    <message>
        <source>サーバーに接続できません</source>
        <translation>Cannot connect to the server</translation>
    </message>
    <message>
        <source>音声を出力できません</source>
        <translation>Cannot play sound</translation>
    </message>
    <message>
        <source>音声のファイルではありません</source>
        <translation>It is not an audio file</translation>
    </message>
    <message>
        <source>再生できる音声が入っていません</source>
        <translation>It contains no audio that can be played</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>It cannot be read</translation>
    </message>
    <message>
        <source>サウンドサーバーにつながりません</source>
        <translation>Cannot connect to the sound server</translation>
    </message>
    <message>
        <source>音声の出力先（サウンドサーバーかサウンドデバイス）が見つかりません</source>
        <translation>No sound output was found (neither a sound server nor a sound device)</translation>
    </message>
</context>
<context>
    <name>tolvanir::MpvEngine</name>
    <message>
        <source>再生リストは再生できません</source>
        <translation>Playlists cannot be played</translation>
    </message>
    <message>
        <source>libmpv を開始できません</source>
        <translation>libmpv cannot be started</translation>
    </message>
    <message>
        <source>再生の仕組み（libmpv）が命令を受け付けません：%1（%2）</source>
        <translation>The playback engine (libmpv) refused a command: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tolvanir::MpvLibrary</name>
    <message>
        <source>libmpv が見つかりません</source>
        <translation>libmpv cannot be found</translation>
    </message>
    <message>
        <source>libmpv の版が合いません</source>
        <translation>The version of libmpv does not fit</translation>
    </message>
</context>
<context>
    <name>tolvanir::Player</name>
    <message>
        <source>再生できません：ファイルがありません</source>
        <translation>Cannot play: the file does not exist</translation>
    </message>
    <message>
        <source>再生できません：開けないアドレスです</source>
        <translation>Cannot play: this address cannot be opened</translation>
    </message>
    <message>
        <source>再生できません：再生の仕組み（libmpv）を開始できません</source>
        <translation>Cannot play: the playback engine (libmpv) cannot be started</translation>
    </message>
    <message>
        <source>前回の続き %1 から再生します</source>
        <translation>Resuming at %1, where you left off</translation>
    </message>
    <message>
        <source>この録音は途中から再生できません。最初から再生します</source>
        <translation>This recording cannot be played from the middle. Playing from the beginning.</translation>
    </message>
    <message>
        <source>音声を出力できません</source>
        <translation>Cannot play sound</translation>
    </message>
    <message>
        <source>設定の「再生方法」で「システムのプレーヤー」を選ぶこともできます。</source>
        <translation>You can also choose “System player” under “Player” in Settings.</translation>
    </message>
    <message>
        <source>再生できません：%1</source>
        <translation>Cannot play: %1</translation>
    </message>
    <message>
        <source>受信が途中で切れました</source>
        <translation>The transfer was cut off</translation>
    </message>
    <message>
        <source>再生終了</source>
        <translation>Playback finished</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>チャプターはありません</source>
        <translation>No chapters</translation>
    </message>
    <message>
        <source>最後のチャプターです</source>
        <translation>This is the last chapter</translation>
    </message>
    <message>
        <source>速度 %1倍</source>
        <translation>Speed %1x</translation>
    </message>
    <message>
        <source>音量 %1</source>
        <translation>Volume %1</translation>
    </message>
</context>
</TS>
