<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>tolvanir::Dates</name>
    <message>
        <source>日</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>月</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>火</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>水</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>木</source>
        <translation>ĵaŭ</translation>
    </message>
    <message>
        <source>金</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>土</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>tolvanir::ListBuilding</name>
    <message>
        <source>リストが作成できません</source>
        <translation>Ne eblas fari la listojn</translation>
    </message>
</context>
<context>
    <name>tolvanir::StationChoice</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>ページを一つも読み込めなかった放送局：%1。設定の「放送局の選択」で外すことができます。</source>
        <translation>Stacioj, el kiuj neniu paĝo legiĝis: %1. Vi povas malŝalti ilin en Agordoj, Elekto de stacioj.</translation>
    </message>
    <message>
        <source>この放送局は読み込みません（設定の「放送局の選択」で外されています）</source>
        <translation>Ĉi tiu stacio ne estas legata (ĝi estas malŝaltita en Agordoj, Elekto de stacioj)</translation>
    </message>
    <message>
        <source>%1を読み込みます</source>
        <translation>%1 estos legata</translation>
    </message>
    <message>
        <source>%1は読み込みません</source>
        <translation>%1 ne estos legata</translation>
    </message>
</context>
<context>
    <name>tolvanir::Stations</name>
    <message>
        <source>中国国際放送</source>
        <translation>Ĉina Radio Internacia</translation>
    </message>
    <message>
        <source>中国国際放送(&amp;C)</source>
        <translation>Ĉina Radio &amp;Internacia</translation>
    </message>
    <message>
        <source>China Radio Internacia</source>
        <translation>Ĉina Radio Internacia</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾗﾝﾄﾞ</source>
        <translation>Pollando</translation>
    </message>
    <message>
        <source>Pola Retradio(&amp;P)</source>
        <translation>&amp;Pola Retradio</translation>
    </message>
    <message>
        <source>ポーランド放送</source>
        <translation>Pola Radio</translation>
    </message>
    <message>
        <source>Pola radio</source>
        <translation>Pola Radio</translation>
    </message>
    <message>
        <source>３ZZZ</source>
        <translation>3ZZZ</translation>
    </message>
    <message>
        <source>Radio 3ZZZ(&amp;Z)</source>
        <translation>Radio 3&amp;ZZZ</translation>
    </message>
    <message>
        <source>Radio 3ZZZ</source>
        <translation>Radio 3ZZZ</translation>
    </message>
    <message>
        <source>Boa Nova </source>
        <translation>Boa Nova</translation>
    </message>
    <message>
        <source>Radio Boa Nova(&amp;BV)</source>
        <translation>Radio &amp;Boa Nova</translation>
    </message>
    <message>
        <source>Radio Boa Nova</source>
        <translation>Radio Boa Nova</translation>
    </message>
    <message>
        <source>Radio Nova Boa</source>
        <translation>Radio Boa Nova</translation>
    </message>
    <message>
        <source>ﾊﾞﾁｶﾝ</source>
        <translation>Vatikano</translation>
    </message>
    <message>
        <source>ﾊﾞﾁｶﾝ放送(&amp;V)</source>
        <translation>&amp;Vatikana Radio</translation>
    </message>
    <message>
        <source>バチカン放送</source>
        <translation>Vatikana Radio</translation>
    </message>
    <message>
        <source>Radio Vatikana</source>
        <translation>Vatikana Radio</translation>
    </message>
    <message>
        <source>ｷｭｰﾊﾞ</source>
        <translation>Kubo</translation>
    </message>
    <message>
        <source>ｷｭｰﾊﾞ放送(&amp;K)</source>
        <translation>Radio Havano &amp;Kubo</translation>
    </message>
    <message>
        <source>キューバ放送</source>
        <translation>Radio Havano Kubo</translation>
    </message>
    <message>
        <source>Radio Habana Kubo</source>
        <translation>Radio Havano Kubo</translation>
    </message>
    <message>
        <source>Esp Retradio</source>
        <translation>Esp Retradio</translation>
    </message>
    <message>
        <source>Esp, Retradio(&amp;R)</source>
        <translation>Esperanta &amp;Retradio</translation>
    </message>
    <message>
        <source>Radio Verda</source>
        <translation>Radio Verda</translation>
    </message>
    <message>
        <source>Radio Verda(&amp;V)</source>
        <translation>Radio Ver&amp;da</translation>
    </message>
    <message>
        <source>Rodio Verda</source>
        <translation>Radio Verda</translation>
    </message>
    <message>
        <source>Varsovia Vento</source>
        <translation>Varsovia Vento</translation>
    </message>
    <message>
        <source>Varsovia Vento(&amp;T)</source>
        <translation>Varsovia Ven&amp;to</translation>
    </message>
    <message>
        <source>Radio Esperanto</source>
        <translation>Radio Esperanto</translation>
    </message>
    <message>
        <source>Radio Esperanto($E)</source>
        <translation>Radio &amp;Esperanto</translation>
    </message>
    <message>
        <source>Radio Aktiva</source>
        <translation>Radio Aktiva</translation>
    </message>
    <message>
        <source>Radio Aktiva(&amp;A)</source>
        <translation>Radio &amp;Aktiva</translation>
    </message>
    <message>
        <source>Radio Altive</source>
        <translation>Radio Aktiva</translation>
    </message>
    <message>
        <source>Vocxoj el Japanio</source>
        <translation>Vocxoj el Japanio</translation>
    </message>
    <message>
        <source>Vocxoj el Jaoanio(&amp;J)</source>
        <translation>Vocxoj el &amp;Japanio</translation>
    </message>
    <message>
        <source>Radio Cxerizo</source>
        <translation>Radio Cxerizo</translation>
    </message>
    <message>
        <source>Radio Cxerizo(&amp;O)</source>
        <translation>Radio Cxeriz&amp;o</translation>
    </message>
    <message>
        <source>さくら教育</source>
        <translation>Cxerizo Eduka</translation>
    </message>
    <message>
        <source>Radio Cxerizo Eduka(&amp;S)</source>
        <translation>Radio Cxerizo Ed&amp;uka</translation>
    </message>
    <message>
        <source>Radio Cxerizo Eduka</source>
        <translation>Radio Cxerizo Eduka</translation>
    </message>
</context>
</TS>
