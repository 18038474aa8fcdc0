<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>LettoraPanel</name>
    <message>
        <source>LetterSize</source>
        <translation>Wielkość liter</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>DateGap</source>
        <translation>Odstęp między datami</translation>
    </message>
    <message>
        <source>LetterSpacing</source>
        <translation>Odstęp liter</translation>
    </message>
    <message>
        <source>AlignLeft</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>AlignCenter</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>AlignRight</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Data urodzenia</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Data śmierci</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole dat</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Pisz</translation>
    </message>
    <message>
        <source>SyncSize</source>
        <translation>Ten rozmiar dla podobnych</translation>
    </message>
    <message>
        <source>SyncSpacing</source>
        <translation>Ten odstęp dla podobnych</translation>
    </message>
    <message>
        <source>SyncDateGap</source>
        <translation>Ten odstęp dla wszystkich dat</translation>
    </message>
    <message>
        <source>SyncFontStyle</source>
        <translation>Ten styl dla podobnych</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>SavePreset</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <source>EqualSizes</source>
        <translation>Równe rozmiary wszystkich wierszy</translation>
    </message>
    <message>
        <source>KeepPanelHere</source>
        <translation>Zostaw panel w tym miejscu</translation>
    </message>
    <message>
        <source>RestorePreparing</source>
        <translation>Przygotowujemy Twoje napisy…</translation>
    </message>
    <message>
        <source>RestoreDone</source>
        <translation>Twoje napisy są gotowe</translation>
    </message>
    <message>
        <source>AlignLeft_Short</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>AlignCenter_Short</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>AlignRight_Short</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Birth_Short</source>
        <translation>Urodzenie</translation>
    </message>
    <message>
        <source>Death_Short</source>
        <translation>Śmierć</translation>
    </message>
    <message>
        <source>Symbols_Short</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>EqualSizes_Short</source>
        <translation>Równe wysokości</translation>
    </message>
    <message>
        <source>Bold_Short</source>
        <translation>Pogrub.</translation>
    </message>
    <message>
        <source>Italic_Short</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>SyncSize_Short</source>
        <translation>Rozmiar wszystkim</translation>
    </message>
    <message>
        <source>SyncSpacing_Short</source>
        <translation>Odstęp wszystkim</translation>
    </message>
    <message>
        <source>SyncDateGap_Short</source>
        <translation>Przerwa wszystkim</translation>
    </message>
    <message>
        <source>SyncFontStyle_Short</source>
        <translation>Styl wszystkim</translation>
    </message>
    <message>
        <source>SavePreset_Short</source>
        <translation>Zapisz szablon</translation>
    </message>
    <message>
        <source>KeepPanelHere_Short</source>
        <translation>Zostaw tutaj</translation>
    </message>
    <message>
        <source>Delete_Short</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Keyboard_Short</source>
        <translation>Pisz</translation>
    </message>
</context>
</TS>
