<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>LettoraPanel</name>
    <message>
        <source>LetterSize</source>
        <translation>Veľkosť písma</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>DateGap</source>
        <translation>Medzera medzi dátumami</translation>
    </message>
    <message>
        <source>LetterSpacing</source>
        <translation>Rozostup písmen</translation>
    </message>
    <message>
        <source>AlignLeft</source>
        <translation>Zarovnať vľavo</translation>
    </message>
    <message>
        <source>AlignCenter</source>
        <translation>Na stred</translation>
    </message>
    <message>
        <source>AlignRight</source>
        <translation>Zarovnať vpravo</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Dátum narodenia</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Dátum úmrtia</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboly dátumov</translation>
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
        <translation>Písať</translation>
    </message>
    <message>
        <source>SyncSize</source>
        <translation>Túto veľkosť všetkým podobným</translation>
    </message>
    <message>
        <source>SyncSpacing</source>
        <translation>Tento rozostup všetkým podobným</translation>
    </message>
    <message>
        <source>SyncDateGap</source>
        <translation>Túto medzeru všetkým dátumom</translation>
    </message>
    <message>
        <source>SyncFontStyle</source>
        <translation>Tento štýl všetkým podobným</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>SavePreset</source>
        <translation>Uložiť ako predvoľbu</translation>
    </message>
    <message>
        <source>EqualSizes</source>
        <translation>Rovnaké veľkosti všetkých riadkov</translation>
    </message>
    <message>
        <source>KeepPanelHere</source>
        <translation>Ponechať panel na mieste</translation>
    </message>
    <message>
        <source>RestorePreparing</source>
        <translation>Pripravujeme vaše nápisy…</translation>
    </message>
    <message>
        <source>RestoreDone</source>
        <translation>Vaše nápisy sú pripravené</translation>
    </message>
    <message>
        <source>AlignLeft_Short</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>AlignCenter_Short</source>
        <translation>Na stred</translation>
    </message>
    <message>
        <source>AlignRight_Short</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Birth_Short</source>
        <translation>Narodenie</translation>
    </message>
    <message>
        <source>Death_Short</source>
        <translation>Úmrtie</translation>
    </message>
    <message>
        <source>Symbols_Short</source>
        <translation>Symboly</translation>
    </message>
    <message>
        <source>EqualSizes_Short</source>
        <translation>Rovnaké výšky</translation>
    </message>
    <message>
        <source>Bold_Short</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic_Short</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>SyncSize_Short</source>
        <translation>Veľkosť všetkým</translation>
    </message>
    <message>
        <source>SyncSpacing_Short</source>
        <translation>Rozostup všetkým</translation>
    </message>
    <message>
        <source>SyncDateGap_Short</source>
        <translation>Medzera všetkým</translation>
    </message>
    <message>
        <source>SyncFontStyle_Short</source>
        <translation>Štýl všetkým</translation>
    </message>
    <message>
        <source>SavePreset_Short</source>
        <translation>Uložiť predvoľbu</translation>
    </message>
    <message>
        <source>KeepPanelHere_Short</source>
        <translation>Nechať tu</translation>
    </message>
    <message>
        <source>Delete_Short</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Keyboard_Short</source>
        <translation>Písať</translation>
    </message>
</context>
</TS>
