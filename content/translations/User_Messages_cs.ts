<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>User_Messages</name>
    <message>
        <source>CatalogSync_Checking</source>
        <translation>Kontroluji katalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Downloading</source>
        <translation>Stahuji katalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Loading</source>
        <translation>Připravuji katalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Preparing</source>
        <translation>Sestavuji katalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Complete</source>
        <translation>Katalog je připraven</translation>
    </message>
    <message>
        <source>CatalogSync_Partial</source>
        <translation>Katalog je připraven jen zčásti</translation>
    </message>
    <message>
        <source>CatalogSync_Failed</source>
        <translation>Katalog není dostupný</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraChecking</source>
        <translation>Kontroluji písma a ozdoby...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraDownloading</source>
        <translation>Stahuji písma a ozdoby...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraLoading</source>
        <translation>Načítám písma a ozdoby...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraComplete</source>
        <translation>Písma a ozdoby jsou připraveny</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailed</source>
        <translation>Písma a ozdoby nejsou dostupné</translation>
    </message>
    <message>
        <source>CatalogSync_Products</source>
        <translation>výrobků</translation>
    </message>
    <message>
        <source>CatalogSync_FailedDetails</source>
        <translation>Zůstává poslední platný katalog</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailedDetails</source>
        <translation>Zkuste znovu přes Synchronizovat</translation>
    </message>
    <message>
        <source>Menu_Category_Unavailable</source>
        <translation>Tento druh hrobu zatím není v katalogu.</translation>
    </message>
    <message>
        <source>Menu_Lettora_Unavailable</source>
        <translation>Písma a ozdoby ještě nejsou načteny. Synchronizujte katalog.</translation>
    </message>
</context>
</TS>
