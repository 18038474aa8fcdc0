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
</context>
</TS>
