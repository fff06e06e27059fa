<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::Disk</name>
    <message>
        <source>空き容量が足りません</source>
        <translation>Ne restas sufiĉe da spaco</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>Skribado ne estas permesita</translation>
    </message>
    <message>
        <source>保存先フォルダがありません</source>
        <translation>La elŝuta dosierujo ne ekzistas</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>Legado aŭ skribado sur la disko malsukcesis</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1&#x3000;(空き=%2%3)</source>
        <translation>%1 (libera: %2 %3)</translation>
    </message>
</context>
<context>
    <name>tolvanir::FetchFailures</name>
    <message>
        <source>アドレスのポート番号が正しくありません（1 から 65535 まで）: </source>
        <translation>La pordo-numero de la adreso ne ĝustas (de 1 ĝis 65535): </translation>
    </message>
    <message>
        <source>アドレスが正しくありません: </source>
        <translation>La adreso ne ĝustas: </translation>
    </message>
    <message>
        <source>開けないアドレスです: </source>
        <translation>Ĉi tiu adreso ne estas malfermebla: </translation>
    </message>
    <message>
        <source>サーバーの応答を読めません</source>
        <translation>Ne eblas legi la respondon de la servilo</translation>
    </message>
    <message numerus="yes">
        <source>サーバーの応答を読めません（中間応答 1xx が %n 回を超えました）</source>
        <translation>
            <numerusform>Ne eblas legi la respondon de la servilo (pli ol %n intera respondo 1xx)</numerusform>
            <numerusform>Ne eblas legi la respondon de la servilo (pli ol %n interaj respondoj 1xx)</numerusform>
        </translation>
    </message>
    <message>
        <source>ページが大きすぎます</source>
        <translation>La paĝo estas tro granda</translation>
    </message>
    <message>
        <source>応答が届く前に接続が切れました</source>
        <translation>La konekto fermiĝis antaŭ ol venis respondo</translation>
    </message>
    <message>
        <source>受信が途中で切れました（%1 / %2 バイト）</source>
        <translation>La ricevado interrompiĝis (%1 el %2 bajtoj)</translation>
    </message>
    <message>
        <source>サーバーの応答を読めません（HTTP の応答ではありません）</source>
        <translation>Ne eblas legi la respondon de la servilo (ĝi ne estas HTTP-respondo)</translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（%n 秒のあいだ、毎秒 1 バイトも届きませんでした）</source>
        <translation>
            <numerusform>Tempo elĉerpiĝis (dum %n sekundo venis malpli ol 1 bajto sekunde)</numerusform>
            <numerusform>Tempo elĉerpiĝis (dum %n sekundoj venis malpli ol 1 bajto sekunde)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（%n 秒以内に終わりませんでした）</source>
        <translation>
            <numerusform>Tempo elĉerpiĝis (ne finiĝis ene de %n sekundo)</numerusform>
            <numerusform>Tempo elĉerpiĝis (ne finiĝis ene de %n sekundoj)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（%n 秒のあいだ何も届きませんでした）</source>
        <translation>
            <numerusform>Tempo elĉerpiĝis (nenio venis dum %n sekundo)</numerusform>
            <numerusform>Tempo elĉerpiĝis (nenio venis dum %n sekundoj)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>タイムアウトしました（応答の見出しが %n 秒以内に届きませんでした）</source>
        <translation>
            <numerusform>Tempo elĉerpiĝis (la kapo de la respondo ne venis ene de %n sekundo)</numerusform>
            <numerusform>Tempo elĉerpiĝis (la kapo de la respondo ne venis ene de %n sekundoj)</numerusform>
        </translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Ĉesigita</translation>
    </message>
    <message>
        <source>開けないアドレスです（http と https だけが使えます）</source>
        <translation>Ĉi tiu adreso ne estas malfermebla (nur http kaj https eblas)</translation>
    </message>
    <message>
        <source>アドレスが正しくありません</source>
        <translation>La adreso ne ĝustas</translation>
    </message>
    <message>
        <source>プロキシのホストが見つかりません</source>
        <translation>La gastiganto de la prokurilo ne troviĝis</translation>
    </message>
    <message>
        <source>ホストが見つかりません</source>
        <translation>La gastiganto ne troviĝis</translation>
    </message>
    <message>
        <source>サーバーに接続できません</source>
        <translation>Ne eblas konektiĝi al la servilo</translation>
    </message>
    <message>
        <source>サーバーの応答を読めません（HTTP/2）</source>
        <translation>Ne eblas legi la respondon de la servilo (HTTP/2)</translation>
    </message>
    <message>
        <source>受信が途中で切れました（HTTP/2）</source>
        <translation>La ricevado interrompiĝis (HTTP/2)</translation>
    </message>
    <message>
        <source>受信が途中で切れました</source>
        <translation>La ricevado interrompiĝis</translation>
    </message>
    <message>
        <source>受け取ったデータを書き込めません</source>
        <translation>Ne eblas skribi la ricevitajn datumojn</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Ne sufiĉas memoro</translation>
    </message>
    <message>
        <source>タイムアウトしました</source>
        <translation>Tempo elĉerpiĝis</translation>
    </message>
    <message>
        <source>サーバーが範囲の指定に応じません</source>
        <translation>La servilo ne akceptas la petitan parton</translation>
    </message>
    <message>
        <source>安全な接続（TLS）を確立できません</source>
        <translation>Ne eblas starigi sekuran konekton (TLS)</translation>
    </message>
    <message>
        <source>転送が多すぎます</source>
        <translation>Tro da alidirektoj</translation>
    </message>
    <message>
        <source>サーバーが何も送らずに接続を切りました</source>
        <translation>La servilo fermis la konekton sen sendi ion ajn</translation>
    </message>
    <message>
        <source>送信が途中で切れました</source>
        <translation>La sendado interrompiĝis</translation>
    </message>
    <message>
        <source>サーバーと共通の暗号方式がありません</source>
        <translation>Mankas ĉifra metodo komuna kun la servilo</translation>
    </message>
    <message>
        <source>サーバーの証明書を信頼できません</source>
        <translation>La atestilo de la servilo ne estas fidinda</translation>
    </message>
    <message>
        <source>サーバーが送った圧縮を解けません</source>
        <translation>Ne eblas malkunpremi tion, kion la servilo sendis</translation>
    </message>
    <message>
        <source>信頼する証明書を読めません（SSL_CERT_FILE、SSL_CERT_DIR、CURL_CA_BUNDLE を確かめてください）</source>
        <translation>Ne eblas legi la fidatajn atestilojn (kontrolu SSL_CERT_FILE, SSL_CERT_DIR kaj CURL_CA_BUNDLE)</translation>
    </message>
    <message>
        <source>受信が途中で切れました（TLS）</source>
        <translation>La ricevado interrompiĝis (TLS)</translation>
    </message>
    <message>
        <source>プロキシに接続できません</source>
        <translation>Ne eblas konektiĝi al la prokurilo</translation>
    </message>
    <message>
        <source>接続を見張れなくなりました</source>
        <translation>Ne plu eblas gardi la konekton</translation>
    </message>
    <message>
        <source>サーバーが要求を受け付けません</source>
        <translation>La servilo ne akceptas la peton</translation>
    </message>
    <message>
        <source>認証が必要なページです</source>
        <translation>Ĉi tiu paĝo postulas aŭtentigon</translation>
    </message>
    <message>
        <source>アクセスが禁止されています</source>
        <translation>Aliro estas malpermesita</translation>
    </message>
    <message>
        <source>ページが見つかりません</source>
        <translation>La paĝo ne troviĝis</translation>
    </message>
    <message>
        <source>プロキシの認証が必要です</source>
        <translation>La prokurilo postulas aŭtentigon</translation>
    </message>
    <message>
        <source>サーバーが要求を待ちきれませんでした</source>
        <translation>La servilo ne plu atendis la peton</translation>
    </message>
    <message>
        <source>ページはもうありません</source>
        <translation>La paĝo ne plu ekzistas</translation>
    </message>
    <message>
        <source>求めた範囲がありません</source>
        <translation>La petita parto ne ekzistas</translation>
    </message>
    <message>
        <source>要求が多すぎます。しばらく待ってください</source>
        <translation>Tro da petoj. Bonvolu atendi iom</translation>
    </message>
    <message>
        <source>サーバーの内部エラーです</source>
        <translation>Interna eraro de la servilo</translation>
    </message>
    <message>
        <source>中継サーバーのエラーです</source>
        <translation>Eraro de la pera servilo</translation>
    </message>
    <message>
        <source>サーバーが一時的に使えません</source>
        <translation>La servilo provizore ne disponeblas</translation>
    </message>
    <message>
        <source>中継サーバーが時間切れになりました</source>
        <translation>La pera servilo ne ricevis respondon ĝustatempe</translation>
    </message>
    <message>
        <source>接続が拒否されました</source>
        <translation>La konekto estis rifuzita</translation>
    </message>
    <message>
        <source>通信に失敗しました（curl %1: %2）</source>
        <translation>La komunikado malsukcesis (curl %1: %2)</translation>
    </message>
    <message>
        <source>サーバーが要求を断りました</source>
        <translation>La servilo rifuzis la peton</translation>
    </message>
    <message>
        <source>サーバーのエラーです</source>
        <translation>Eraro de la servilo</translation>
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
        <translation>La elŝuta dosierujo ne ekzistas.</translation>
    </message>
    <message>
        <source>保存先のフォルダが使えません。ドライブが接続されているか確かめてください。</source>
        <translation>La elŝuta dosierujo ne estas uzebla. Kontrolu, ĉu la disko estas konektita.</translation>
    </message>
    <message>
        <source>同じ名前のファイルまたはフォルダがすでにあります。</source>
        <translation>Dosiero aŭ dosierujo kun la sama nomo jam ekzistas.</translation>
    </message>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation>Aliro estis rifuzita.</translation>
    </message>
    <message>
        <source>パスが見つかりません。</source>
        <translation>La vojo ne troviĝis.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>Ne restas sufiĉe da spaco sur la disko.</translation>
    </message>
    <message>
        <source>書き込みできないドライブです。</source>
        <translation>Ne eblas skribi sur ĉi tiun diskon.</translation>
    </message>
    <message>
        <source>フォルダ名が長すぎます。</source>
        <translation>La nomo de la dosierujo estas tro longa.</translation>
    </message>
    <message>
        <source>フォルダ名が正しくありません。</source>
        <translation>La nomo de la dosierujo ne ĝustas.</translation>
    </message>
</context>
<context>
    <name>tolvanir::Job</name>
    <message>
        <source>中止しました</source>
        <translation>Ĉesigita</translation>
    </message>
</context>
<context>
    <name>tolvanir::NetworkConfig</name>
    <message>
        <source>[connect] %1=%2: 「ホスト:ポート=ホスト:ポート」の形で、%3 行まで書いてください。この行は使いません。</source>
        <translation>[connect] %1=%2: skribu ĝis %3 liniojn en la formo „gastiganto:pordo=gastiganto:pordo“. Ĉi tiu linio ne estas uzata.</translation>
    </message>
    <message>
        <source>%1=%2: タイムアウトは %3 から %4 までの秒数で書いてください。%5 秒を使います。</source>
        <translation>%1=%2: skribu la tempolimon kiel nombron da sekundoj de %3 ĝis %4. Uziĝas %5 sekundoj.</translation>
    </message>
</context>
<context>
    <name>tolvanir::Settings</name>
    <message>
        <source>設定ファイルを読めません。設定は保存されません。</source>
        <translation>Ne eblas legi la agordodosieron. La agordoj ne estos konservitaj.</translation>
    </message>
</context>
<context>
    <name>tolvanir::Speech</name>
    <message>
        <source>音声読み上げを開始できません。クリップボードに出力します。</source>
        <translation>Ne eblas ekparoli. La tekstoj iros al la tondujo.</translation>
    </message>
    <message>
        <source>音声読み上げに日本語の声がありません。ほかの言語の声で読み上げます。</source>
        <extracomment>Shown only when the speech service has no voice for the language the interface is in: each translation names its own language.</extracomment>
        <translation>La parolservo ne havas esperantan voĉon. Ĝi legas per voĉo de alia lingvo.</translation>
    </message>
</context>
</TS>
