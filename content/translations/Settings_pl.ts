<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Settings</name>
    <message>
        <source>Settings_Title</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings_Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Settings_AutomaticLanguage</source>
        <translation>Język firmy</translation>
    </message>
    <message>
        <source>Settings_Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Settings_NarrowPaving</source>
        <translation>Wąska kostka wokół grobu</translation>
    </message>
    <message>
        <source>Settings_SignOut</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Settings_DeleteAccount</source>
        <translation>Usuń konto</translation>
    </message>
    <message>
        <source>Settings_DeleteConfirm</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Settings_DeleteCancel</source>
        <translation>Zachowaj konto</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountConfirm</source>
        <translation>Czy na pewno chcesz usunąć konto? Zapisane projekty zostaną usunięte.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountSuccess</source>
        <translation>Konto zostało usunięte.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountError</source>
        <translation>Nie udało się usunąć konta. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Settings_PrivacyPolicy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Settings_Developer</source>
        <translation>Środowisko serwera</translation>
    </message>
</context>
</TS>
