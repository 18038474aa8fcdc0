<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>SavedDesigns_Messages</name>
    <message>
        <source>SavedDesigns_Save_Saving</source>
        <translation>Ukladám návrh…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_RefreshingLogin</source>
        <translation>Obnovujem prihlásenie…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Success</source>
        <translation>Návrh je uložený.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Error</source>
        <translation>Návrh sa nepodarilo uložiť. Skúste to znova.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_WithoutThumbnail</source>
        <translation>Návrh je uložený, bez obrázka.</translation>
    </message>
    <message>
        <source>SavedDesigns_Delete_Confirm</source>
        <translation>Vymazať tento návrh? Nebude sa dať obnoviť.</translation>
    </message>
    <message>
        <source>SavedDesigns_Error_Unavailable</source>
        <translation>Vaše uložené návrhy sú momentálne nedostupné. Skúste to o chvíľu znova.</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_Loading</source>
        <translation>Otvárame návrh…</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_MissingPick</source>
        <translation>Tento návrh obsahuje produkt, ktorý sa už neponúka, preto ho nemožno otvoriť.</translation>
    </message>
</context>
</TS>
