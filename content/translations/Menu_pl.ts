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
</context>
</TS>
