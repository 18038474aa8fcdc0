<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Settings</name>
    <message>
        <source>Settings_Title</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Settings_Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Settings_AutomaticLanguage</source>
        <translation>Jazyk podľa firmy</translation>
    </message>
    <message>
        <source>Settings_Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Settings_NarrowPaving</source>
        <translation>Úzka dlažba okolo hrobu</translation>
    </message>
    <message>
        <source>Settings_SignOut</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Settings_DeleteAccount</source>
        <translation>Zrušiť účet</translation>
    </message>
    <message>
        <source>Settings_DeleteConfirm</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Settings_DeleteCancel</source>
        <translation>Ponechať účet</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountConfirm</source>
        <translation>Naozaj chcete zrušiť svoj účet? Uložené návrhy sa vymažú.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountSuccess</source>
        <translation>Účet bol zrušený.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountError</source>
        <translation>Účet sa nepodarilo zrušiť. Skúste to znova.</translation>
    </message>
    <message>
        <source>Settings_PrivacyPolicy</source>
        <translation>Ochrana osobných údajov</translation>
    </message>
    <message>
        <source>Settings_Developer</source>
        <translation>Prostredie servera</translation>
    </message>
</context>
</TS>
