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
    <message>
        <source>SavedDesigns_Delete_Confirm</source>
        <translation>Smazat tento návrh? Nepůjde obnovit.</translation>
    </message>
    <message>
        <source>SavedDesigns_Error_Unavailable</source>
        <translation>Vaše uložené návrhy jsou momentálně nedostupné. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_Loading</source>
        <translation>Otevíráme návrh…</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_MissingPick</source>
        <translation>Tento návrh obsahuje produkt, který se už nenabízí, proto jej nelze otevřít.</translation>
    </message>
</context>
</TS>
