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
</context>
</TS>
