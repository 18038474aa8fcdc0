<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Menu</name>
    <message>
        <source>Menu_Title</source>
        <translation>Aký hrob si želáte?</translation>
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
        <translation>Synchronizovať</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Menu_Exit</source>
        <translation>Koniec</translation>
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
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsDelete</source>
        <translation>Vymazať návrh</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsEmpty</source>
        <translation>Zatiaľ tu nie sú žiadne uložené návrhy. Návrh uložený na 3D obrazovke sa zobrazí tu.</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsConfirmDelete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsKeep</source>
        <translation>Ponechať</translation>
    </message>
    <message>
        <source>Menu_BackToSignIn</source>
        <translation>Späť na prihlásenie</translation>
    </message>
</context>
</TS>
