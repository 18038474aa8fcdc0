<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>SavedDesigns_Messages</name>
    <message>
        <source>SavedDesigns_Save_Saving</source>
        <translation>Zapisuję projekt…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_RefreshingLogin</source>
        <translation>Odnawiam logowanie…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Success</source>
        <translation>Projekt został zapisany.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Error</source>
        <translation>Nie udało się zapisać projektu. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_WithoutThumbnail</source>
        <translation>Projekt został zapisany, bez zdjęcia.</translation>
    </message>
    <message>
        <source>SavedDesigns_Delete_Confirm</source>
        <translation>Usunąć ten projekt? Nie będzie można go przywrócić.</translation>
    </message>
    <message>
        <source>SavedDesigns_Error_Unavailable</source>
        <translation>Zapisane projekty są teraz niedostępne. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_Loading</source>
        <translation>Otwieramy projekt…</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_MissingPick</source>
        <translation>Ten projekt zawiera produkt, który nie jest już oferowany, więc nie można go otworzyć.</translation>
    </message>
</context>
</TS>
