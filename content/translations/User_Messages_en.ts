<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>User_Messages</name>
    <message>
        <source>CatalogSync_Checking</source>
        <translation>Checking catalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Downloading</source>
        <translation>Downloading catalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Loading</source>
        <translation>Preparing catalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Preparing</source>
        <translation>Applying catalog...</translation>
    </message>
    <message>
        <source>CatalogSync_Complete</source>
        <translation>Catalog ready</translation>
    </message>
    <message>
        <source>CatalogSync_Partial</source>
        <translation>Catalog partially ready</translation>
    </message>
    <message>
        <source>CatalogSync_Failed</source>
        <translation>Catalog unavailable</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraChecking</source>
        <translation>Checking lettering...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraDownloading</source>
        <translation>Downloading lettering...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraLoading</source>
        <translation>Loading lettering...</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraComplete</source>
        <translation>Lettering ready</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailed</source>
        <translation>Lettering unavailable</translation>
    </message>
    <message>
        <source>CatalogSync_Products</source>
        <translation>products</translation>
    </message>
    <message>
        <source>CatalogSync_FailedDetails</source>
        <translation>Keeping last valid catalog</translation>
    </message>
    <message>
        <source>CatalogSync_LettoraFailedDetails</source>
        <translation>Use Sync to retry</translation>
    </message>
    <message>
        <source>Menu_Category_Unavailable</source>
        <translation>This kind of grave is not in the catalog yet.</translation>
    </message>
    <message>
        <source>Menu_Lettora_Unavailable</source>
        <translation>The lettering is not loaded yet. Please sync the catalog.</translation>
    </message>
</context>
</TS>
