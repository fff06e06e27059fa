<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>tolvanir::Dates</name>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sat</translation>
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
        <translation>The lists could not be made</translation>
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
        <translation>Stations none of whose pages could be read: %1. You can leave them out in Settings, Stations.</translation>
    </message>
    <message>
        <source>この放送局は読み込みません（設定の「放送局の選択」で外されています）</source>
        <translation>This station is not read (it is left out in Settings, Stations)</translation>
    </message>
    <message>
        <source>%1を読み込みます</source>
        <translation>%1 will be read</translation>
    </message>
    <message>
        <source>%1は読み込みません</source>
        <translation>%1 will not be read</translation>
    </message>
</context>
<context>
    <name>tolvanir::Stations</name>
    <message>
        <source>中国国際放送</source>
        <translation>China Radio International</translation>
    </message>
    <message>
        <source>中国国際放送(&amp;C)</source>
        <translation>China Radio &amp;International</translation>
    </message>
    <message>
        <source>China Radio Internacia</source>
        <translation>China Radio International</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾗﾝﾄﾞ</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Pola Retradio(&amp;P)</source>
        <translation>&amp;Pola Retradio</translation>
    </message>
    <message>
        <source>ポーランド放送</source>
        <translation>Polish Radio</translation>
    </message>
    <message>
        <source>Pola radio</source>
        <translation>Polish Radio</translation>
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
        <translation>Vatican</translation>
    </message>
    <message>
        <source>ﾊﾞﾁｶﾝ放送(&amp;V)</source>
        <translation>&amp;Vatican Radio</translation>
    </message>
    <message>
        <source>バチカン放送</source>
        <translation>Vatican Radio</translation>
    </message>
    <message>
        <source>Radio Vatikana</source>
        <translation>Vatican Radio</translation>
    </message>
    <message>
        <source>ｷｭｰﾊﾞ</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>ｷｭｰﾊﾞ放送(&amp;K)</source>
        <translation>Radio Havana &amp;Cuba</translation>
    </message>
    <message>
        <source>キューバ放送</source>
        <translation>Radio Havana Cuba</translation>
    </message>
    <message>
        <source>Radio Habana Kubo</source>
        <translation>Radio Havana Cuba</translation>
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
