<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>LettoraPanel</name>
    <message>
        <source>LetterSize</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>DateGap</source>
        <translation>Mezera mezi daty</translation>
    </message>
    <message>
        <source>LetterSpacing</source>
        <translation>Rozestup písmen</translation>
    </message>
    <message>
        <source>AlignLeft</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>AlignCenter</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>AlignRight</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Datum úmrtí</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboly dat</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Psát</translation>
    </message>
    <message>
        <source>SyncSize</source>
        <translation>Tuto velikost všem podobným</translation>
    </message>
    <message>
        <source>SyncSpacing</source>
        <translation>Tento rozestup všem podobným</translation>
    </message>
    <message>
        <source>SyncDateGap</source>
        <translation>Tuto mezeru všem datům</translation>
    </message>
    <message>
        <source>SyncFontStyle</source>
        <translation>Tento styl všem podobným</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>SavePreset</source>
        <translation>Uložit jako předvolbu</translation>
    </message>
    <message>
        <source>EqualSizes</source>
        <translation>Stejné velikosti všech řádků</translation>
    </message>
    <message>
        <source>KeepPanelHere</source>
        <translation>Ponechat panel na místě</translation>
    </message>
    <message>
        <source>RestorePreparing</source>
        <translation>Připravujeme vaše nápisy…</translation>
    </message>
    <message>
        <source>RestoreDone</source>
        <translation>Vaše nápisy jsou připravené</translation>
    </message>
    <message>
        <source>AlignLeft_Short</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>AlignCenter_Short</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>AlignRight_Short</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Birth_Short</source>
        <translation>Narození</translation>
    </message>
    <message>
        <source>Death_Short</source>
        <translation>Úmrtí</translation>
    </message>
    <message>
        <source>Symbols_Short</source>
        <translation>Symboly</translation>
    </message>
    <message>
        <source>EqualSizes_Short</source>
        <translation>Stejné výšky</translation>
    </message>
    <message>
        <source>Bold_Short</source>
        <translation>Tučně</translation>
    </message>
    <message>
        <source>Italic_Short</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>SyncSize_Short</source>
        <translation>Velikost všem</translation>
    </message>
    <message>
        <source>SyncSpacing_Short</source>
        <translation>Rozestup všem</translation>
    </message>
    <message>
        <source>SyncDateGap_Short</source>
        <translation>Mezera všem</translation>
    </message>
    <message>
        <source>SyncFontStyle_Short</source>
        <translation>Styl všem</translation>
    </message>
    <message>
        <source>SavePreset_Short</source>
        <translation>Uložit předvolbu</translation>
    </message>
    <message>
        <source>KeepPanelHere_Short</source>
        <translation>Nechat zde</translation>
    </message>
    <message>
        <source>Delete_Short</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Keyboard_Short</source>
        <translation>Psát</translation>
    </message>
</context>
</TS>
