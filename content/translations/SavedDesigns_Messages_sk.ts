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
</context>
</TS>
