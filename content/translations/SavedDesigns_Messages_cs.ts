<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>SavedDesigns_Messages</name>
    <message>
        <source>SavedDesigns_Save_Saving</source>
        <translation>Ukládám návrh…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_RefreshingLogin</source>
        <translation>Obnovuji přihlášení…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Success</source>
        <translation>Návrh je uložen.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Error</source>
        <translation>Návrh se nepodařilo uložit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_WithoutThumbnail</source>
        <translation>Návrh je uložen, bez obrázku.</translation>
    </message>
</context>
</TS>
