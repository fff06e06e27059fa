<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::Disk</name>
    <message>
        <source>空き容量が足りません</source>
        <translation>There is not enough free space</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>Writing is not permitted</translation>
    </message>
    <message>
        <source>保存先フォルダがありません</source>
        <translation>The download folder does not exist</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>Reading or writing the disk failed</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1&#x3000;(空き=%2%3)</source>
        <translation>%1 (free: %2 %3)</translation>
    </message>
</context>
<context>
    <name>tolvanir::FetchFailures</name>
    <message>
        <source>アドレスのポート番号が正しくありません（1 から 65535 まで）: </source>
        <translation>The address&apos;s port number is not valid (1 to 65535): </translation>
    </message>
    <message>
        <source>アドレスが正しくありません: </source>
        <translation>The address is not valid: </translation>
    </message>
    <message>
        <source>開けないアドレスです: </source>
        <translation>This address cannot be opened: </translation>
    </message>
    <message>
        <source>サーバーの応答を読めません</source>
        <translation>Cannot read the server&apos;s answer</translation>
    </message>
    <message numerus="yes">
        <source>サーバーの応答を読めません（中間応答 1xx が %n 回を超えました）</source>
        <translation>
            <numerusform>Cannot read the server&apos;s answer (more than %n interim 1xx answer)</numerusform>
            <numerusform>Cannot read the server&apos;s answer (more than %n interim 1xx answers)</numerusform>
        </translation>
    </message>
    <message>
        <source>ページが大きすぎます</source>
        <translation>The page is too large</translation>
    </message>
    <message>
        <source>応答が届く前に接続が切れました</source>
        <translation>The connection closed before an answer arrived</translation>
    </message>
    <message>
        <source>受信が途中で切れました（%1 / %2 バイト）</source>
        <translation>The transfer was cut off (%1 of %2 bytes)</translation>
    </message>
    <message>
        <source>サーバーの応答を読めません（HTTP の応答ではありません）</source>
        <translation>Cannot read the server&apos;s answer (it is not an HTTP answer)</translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（%n 秒のあいだ、毎秒 1 バイトも届きませんでした）</source>
        <translation>
            <numerusform>Timed out (less than 1 byte a second arrived for %n second)</numerusform>
            <numerusform>Timed out (less than 1 byte a second arrived for %n seconds)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（%n 秒以内に終わりませんでした）</source>
        <translation>
            <numerusform>Timed out (not finished within %n second)</numerusform>
            <numerusform>Timed out (not finished within %n seconds)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（%n 秒のあいだ何も届きませんでした）</source>
        <translation>
            <numerusform>Timed out (nothing arrived for %n second)</numerusform>
            <numerusform>Timed out (nothing arrived for %n seconds)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（応答の見出しが %n 秒以内に届きませんでした）</source>
        <translation>
            <numerusform>Timed out (the answer&apos;s headers did not arrive within %n second)</numerusform>
            <numerusform>Timed out (the answer&apos;s headers did not arrive within %n seconds)</numerusform>
        </translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>開けないアドレスです（http と https だけが使えます）</source>
        <translation>This address cannot be opened (only http and https can be used)</translation>
    </message>
    <message>
        <source>アドレスが正しくありません</source>
        <translation>The address is not valid</translation>
    </message>
    <message>
        <source>プロキシのホストが見つかりません</source>
        <translation>The proxy host was not found</translation>
    </message>
    <message>
        <source>ホストが見つかりません</source>
        <translation>The host was not found</translation>
    </message>
    <message>
        <source>サーバーに接続できません</source>
        <translation>Cannot connect to the server</translation>
    </message>
    <message>
        <source>サーバーの応答を読めません（HTTP/2）</source>
        <translation>Cannot read the server&apos;s answer (HTTP/2)</translation>
    </message>
    <message>
        <source>受信が途中で切れました（HTTP/2）</source>
        <translation>The transfer was cut off (HTTP/2)</translation>
    </message>
    <message>
        <source>受信が途中で切れました</source>
        <translation>The transfer was cut off</translation>
    </message>
    <message>
        <source>受け取ったデータを書き込めません</source>
        <translation>Cannot write the received data</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>タイムアウトしました</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>サーバーが範囲の指定に応じません</source>
        <translation>The server does not honour the requested range</translation>
    </message>
    <message>
        <source>安全な接続（TLS）を確立できません</source>
        <translation>Cannot establish a secure connection (TLS)</translation>
    </message>
    <message>
        <source>転送が多すぎます</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>サーバーが何も送らずに接続を切りました</source>
        <translation>The server closed the connection without sending anything</translation>
    </message>
    <message>
        <source>送信が途中で切れました</source>
        <translation>Sending was cut off</translation>
    </message>
    <message>
        <source>サーバーと共通の暗号方式がありません</source>
        <translation>No encryption method in common with the server</translation>
    </message>
    <message>
        <source>サーバーの証明書を信頼できません</source>
        <translation>The server&apos;s certificate cannot be trusted</translation>
    </message>
    <message>
        <source>サーバーが送った圧縮を解けません</source>
        <translation>Cannot decompress what the server sent</translation>
    </message>
    <message>
        <source>信頼する証明書を読めません（SSL_CERT_FILE、SSL_CERT_DIR、CURL_CA_BUNDLE を確かめてください）</source>
        <translation>Cannot read the trusted certificates (check SSL_CERT_FILE, SSL_CERT_DIR and CURL_CA_BUNDLE)</translation>
    </message>
    <message>
        <source>受信が途中で切れました（TLS）</source>
        <translation>The transfer was cut off (TLS)</translation>
    </message>
    <message>
        <source>プロキシに接続できません</source>
        <translation>Cannot connect to the proxy</translation>
    </message>
    <message>
        <source>接続を見張れなくなりました</source>
        <translation>The connection can no longer be watched</translation>
    </message>
    <message>
        <source>サーバーが要求を受け付けません</source>
        <translation>The server does not accept the request</translation>
    </message>
    <message>
        <source>認証が必要なページです</source>
        <translation>This page requires authentication</translation>
    </message>
    <message>
        <source>アクセスが禁止されています</source>
        <translation>Access is forbidden</translation>
    </message>
    <message>
        <source>ページが見つかりません</source>
        <translation>The page was not found</translation>
    </message>
    <message>
        <source>プロキシの認証が必要です</source>
        <translation>The proxy requires authentication</translation>
    </message>
    <message>
        <source>サーバーが要求を待ちきれませんでした</source>
        <translation>The server timed out waiting for the request</translation>
    </message>
    <message>
        <source>ページはもうありません</source>
        <translation>The page no longer exists</translation>
    </message>
    <message>
        <source>求めた範囲がありません</source>
        <translation>The requested range does not exist</translation>
    </message>
    <message>
        <source>要求が多すぎます。しばらく待ってください</source>
        <translation>Too many requests. Please wait a while</translation>
    </message>
    <message>
        <source>サーバーの内部エラーです</source>
        <translation>Internal server error</translation>
    </message>
    <message>
        <source>中継サーバーのエラーです</source>
        <translation>Gateway error</translation>
    </message>
    <message>
        <source>サーバーが一時的に使えません</source>
        <translation>The server is temporarily unavailable</translation>
    </message>
    <message>
        <source>中継サーバーが時間切れになりました</source>
        <translation>The gateway timed out</translation>
    </message>
    <message>
        <source>接続が拒否されました</source>
        <translation>The connection was refused</translation>
    </message>
    <message>
        <source>通信に失敗しました（curl %1: %2）</source>
        <translation>The transfer failed (curl %1: %2)</translation>
    </message>
    <message>
        <source>サーバーが要求を断りました</source>
        <translation>The server refused the request</translation>
    </message>
    <message>
        <source>サーバーのエラーです</source>
        <translation>Server error</translation>
    </message>
    <message>
        <source>%1（HTTP %2）</source>
        <translation>%1 (HTTP %2)</translation>
    </message>
</context>
<context>
    <name>tolvanir::Folders</name>
    <message>
        <source>保存先のフォルダがありません。</source>
        <translation>The download folder does not exist.</translation>
    </message>
    <message>
        <source>保存先のフォルダが使えません。ドライブが接続されているか確かめてください。</source>
        <translation>The download folder cannot be used. Check that its drive is connected.</translation>
    </message>
    <message>
        <source>同じ名前のファイルまたはフォルダがすでにあります。</source>
        <translation>A file or folder with the same name already exists.</translation>
    </message>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>The path was not found.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>書き込みできないドライブです。</source>
        <translation>This drive cannot be written to.</translation>
    </message>
    <message>
        <source>フォルダ名が長すぎます。</source>
        <translation>The folder name is too long.</translation>
    </message>
    <message>
        <source>フォルダ名が正しくありません。</source>
        <translation>The folder name is not valid.</translation>
    </message>
</context>
<context>
    <name>tolvanir::Job</name>
    <message>
        <source>中止しました</source>
        <translation>Stopped</translation>
    </message>
</context>
<context>
    <name>tolvanir::NetworkConfig</name>
    <message>
        <source>[connect] %1=%2: 「ホスト:ポート=ホスト:ポート」の形で、%3 行まで書いてください。この行は使いません。</source>
        <translation>[connect] %1=%2: write up to %3 lines of the form &quot;host:port=host:port&quot;. This line is not used.</translation>
    </message>
    <message>
        <source>%1=%2: タイムアウトは %3 から %4 までの秒数で書いてください。%5 秒を使います。</source>
        <translation>%1=%2: write the timeout as a number of seconds from %3 to %4. Using %5 seconds.</translation>
    </message>
</context>
<context>
    <name>tolvanir::Settings</name>
    <message>
        <source>設定ファイルを読めません。設定は保存されません。</source>
        <translation>Cannot read the settings file. Settings will not be saved.</translation>
    </message>
</context>
<context>
    <name>tolvanir::Speech</name>
    <message>
        <source>音声読み上げを開始できません。クリップボードに出力します。</source>
        <translation>Speech cannot be started. Texts will go to the clipboard instead.</translation>
    </message>
    <message>
        <source>音声読み上げに日本語の声がありません。ほかの言語の声で読み上げます。</source>
        <extracomment>Shown only when the speech service has no voice for the language the interface is in: each translation names its own language.</extracomment>
        <translation>The speech service has no English voice. It reads with a voice of another language.</translation>
    </message>
</context>
</TS>
