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
</context>
</TS>
