<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>User_Messages</name>
    <message>
        <source>CatalogSync_Checking</source>
        <translation>Kontrolujem katalóg...</translation>
    </message>
    <message>
        <source>CatalogSync_Downloading</source>
        <translation>Sťahujem katalóg...</translation>
    </message>
    <message>
        <source>CatalogSync_Loading</source>
        <translation>Pripravujem katalóg...</translation>
    </message>
    <message>
        <source>CatalogSync_Preparing</source>
        <translation>Zostavujem katalóg...</translation>
    </message>
    <message>
        <source>CatalogSync_Complete</source>
        <translation>Katalóg je pripravený</translation>
    </message>
    <message>
        <source>CatalogSync_Partial</source>
        <translation>Katalóg je pripravený len čiastočne</translation>
    </message>
    <message>
        <source>CatalogSync_Failed</source>
        <translation>Katalóg nie je dostupný</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraChecking</source>
        <translation>Kontrolujem písma a ozdoby...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraDownloading</source>
        <translation>Sťahujem písma a ozdoby...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraLoading</source>
        <translation>Načítavam písma a ozdoby...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraComplete</source>
        <translation>Písma a ozdoby sú pripravené</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailed</source>
        <translation>Písma a ozdoby nie sú dostupné</translation>
    </message>
    <message>
        <source>CatalogSync_Products</source>
        <translation>výrobkov</translation>
    </message>
    <message>
        <source>CatalogSync_FailedDetails</source>
        <translation>Zostáva posledný platný katalóg</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailedDetails</source>
        <translation>Skúste znova cez Synchronizovať</translation>
    </message>
    <message>
        <source>Menu_Category_Unavailable</source>
        <translation>Tento druh hrobu zatiaľ nie je v katalógu.</translation>
    </message>
    <message>
        <source>Menu_Lettora_Unavailable</source>
        <translation>Písma a ozdoby ešte nie sú načítané. Synchronizujte katalóg.</translation>
    </message>
</context>
</TS>
