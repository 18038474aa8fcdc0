<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>User_Messages</name>
    <message>
        <source>CatalogSync_Checking</source>
        <translation>Sprawdzanie katalogu...</translation>
    </message>
    <message>
        <source>CatalogSync_Downloading</source>
        <translation>Pobieranie katalogu...</translation>
    </message>
    <message>
        <source>CatalogSync_Loading</source>
        <translation>Przygotowywanie katalogu...</translation>
    </message>
    <message>
        <source>CatalogSync_Preparing</source>
        <translation>Wczytywanie katalogu...</translation>
    </message>
    <message>
        <source>CatalogSync_Complete</source>
        <translation>Katalog gotowy</translation>
    </message>
    <message>
        <source>CatalogSync_Partial</source>
        <translation>Katalog gotowy tylko częściowo</translation>
    </message>
    <message>
        <source>CatalogSync_Failed</source>
        <translation>Katalog niedostępny</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraChecking</source>
        <translation>Sprawdzanie liternictwa...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraDownloading</source>
        <translation>Pobieranie liternictwa...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraLoading</source>
        <translation>Wczytywanie liternictwa...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraComplete</source>
        <translation>Liternictwo gotowe</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailed</source>
        <translation>Liternictwo niedostępne</translation>
    </message>
    <message>
        <source>CatalogSync_Products</source>
        <translation>produktów</translation>
    </message>
    <message>
        <source>CatalogSync_FailedDetails</source>
        <translation>Pozostaje ostatni ważny katalog</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailedDetails</source>
        <translation>Spróbuj ponownie przez Synchronizuj</translation>
    </message>
    <message>
        <source>Menu_Category_Unavailable</source>
        <translation>Tego rodzaju grobu nie ma jeszcze w katalogu.</translation>
    </message>
    <message>
        <source>Menu_Lettora_Unavailable</source>
        <translation>Liternictwo nie jest jeszcze wczytane. Zsynchronizuj katalog.</translation>
    </message>
</context>
</TS>
