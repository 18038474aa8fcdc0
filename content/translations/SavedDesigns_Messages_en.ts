<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SavedDesigns_Messages</name>
    <message>
        <source>SavedDesigns_Save_Saving</source>
        <translation>Saving the design…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_RefreshingLogin</source>
        <translation>Renewing your sign-in…</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Success</source>
        <translation>The design is saved.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_Error</source>
        <translation>The design could not be saved. Please try again.</translation>
    </message>
    <message>
        <source>SavedDesigns_Save_WithoutThumbnail</source>
        <translation>The design is saved, without its picture.</translation>
    </message>
    <message>
        <source>SavedDesigns_Delete_Confirm</source>
        <translation>Delete this design? It cannot be brought back.</translation>
    </message>
    <message>
        <source>SavedDesigns_Error_Unavailable</source>
        <translation>Your saved designs cannot be reached right now. Please try again in a moment.</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_Loading</source>
        <translation>Opening the design…</translation>
    </message>
    <message>
        <source>SavedDesigns_Load_MissingPick</source>
        <translation>This design uses a product that is no longer offered, so it cannot be opened.</translation>
    </message>
</context>
</TS>
