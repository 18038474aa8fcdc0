<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Settings</name>
    <message>
        <source>Settings_Title</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Settings_Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Settings_AutomaticLanguage</source>
        <translation>Jazyk podle firmy</translation>
    </message>
    <message>
        <source>Settings_Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Settings_NarrowPaving</source>
        <translation>Úzká dlažba kolem hrobu</translation>
    </message>
    <message>
        <source>Settings_SignOut</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Settings_DeleteAccount</source>
        <translation>Zrušit účet</translation>
    </message>
    <message>
        <source>Settings_DeleteConfirm</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Settings_DeleteCancel</source>
        <translation>Ponechat účet</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountConfirm</source>
        <translation>Opravdu chcete zrušit svůj účet? Uložené návrhy se smažou.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountSuccess</source>
        <translation>Účet byl zrušen.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountError</source>
        <translation>Účet se nepodařilo zrušit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Settings_PrivacyPolicy</source>
        <translation>Ochrana osobních údajů</translation>
    </message>
    <message>
        <source>Settings_Developer</source>
        <translation>Prostředí serveru</translation>
    </message>
</context>
</TS>
