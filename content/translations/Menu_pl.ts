<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Menu</name>
    <message>
        <source>Menu_Title</source>
        <translation>Jaki grób Państwo wybierają?</translation>
    </message>
    <message>
        <source>Menu_SingleGrave</source>
        <translation>Grób pojedynczy</translation>
    </message>
    <message>
        <source>Menu_DoubleGrave</source>
        <translation>Grób podwójny</translation>
    </message>
    <message>
        <source>Menu_UrnGrave</source>
        <translation>Grób urnowy</translation>
    </message>
    <message>
        <source>Menu_Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Menu_Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Menu_SavedDesigns</source>
        <translation>Zapisane projekty</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsTitle</source>
        <translation>Zapisane projekty</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsClose</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsDelete</source>
        <translation>Usuń projekt</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsEmpty</source>
        <translation>Nie ma jeszcze zapisanych projektów. Projekt zapisany na ekranie 3D pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsConfirmDelete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Menu_SavedDesignsKeep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Menu_BackToSignIn</source>
        <translation>Wróć do logowania</translation>
    </message>
</context>
</TS>
