<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Menu</name>
    <message>
        <source>Menu_Title</source>
        <translation>Jaký hrob si přejete?</translation>
    </message>
    <message>
        <source>Menu_SingleGrave</source>
        <translation>Jednohrob</translation>
    </message>
    <message>
        <source>Menu_DoubleGrave</source>
        <translation>Dvojhrob</translation>
    </message>
    <message>
        <source>Menu_UrnGrave</source>
        <translation>Urnový hrob</translation>
    </message>
    <message>
        <source>Menu_Sync</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Menu_Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Menu_SavedDesigns</source>
        <translation>Uložené návrhy</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsTitle</source>
        <translation>Uložené návrhy</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsClose</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsDelete</source>
        <translation>Smazat návrh</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsEmpty</source>
        <translation>Zatím tu nejsou žádné uložené návrhy. Návrh uložený na 3D obrazovce se zobrazí zde.</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsConfirmDelete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsKeep</source>
        <translation>Ponechat</translation>
    </message>
    <message>
        <source>Menu_BackToSignIn</source>
        <translation>Zpět na přihlášení</translation>
    </message>
</context>
</TS>
