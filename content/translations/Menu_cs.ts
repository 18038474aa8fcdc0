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
</context>
</TS>
