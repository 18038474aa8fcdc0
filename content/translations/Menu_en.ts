<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Menu</name>
    <message>
        <source>Menu_Title</source>
        <translation>What kind of grave?</translation>
    </message>
    <message>
        <source>Menu_SingleGrave</source>
        <translation>Single grave</translation>
    </message>
    <message>
        <source>Menu_DoubleGrave</source>
        <translation>Double grave</translation>
    </message>
    <message>
        <source>Menu_UrnGrave</source>
        <translation>Urn grave</translation>
    </message>
    <message>
        <source>Menu_Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Menu_Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Menu_SavedDesigns</source>
        <translation>Saved designs</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsTitle</source>
        <translation>Saved designs</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsDelete</source>
        <translation>Delete design</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsEmpty</source>
        <translation>No saved designs yet. A design saved on the 3D screen appears here.</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsConfirmDelete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsKeep</source>
        <translation>Keep it</translation>
    </message>
    <message>
        <source>Menu_BackToSignIn</source>
        <translation>Back to sign-in</translation>
    </message>
</context>
</TS>
