<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Settings</name>
    <message>
        <source>Settings_Title</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Settings_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Settings_AutomaticLanguage</source>
        <translation>Language of the company</translation>
    </message>
    <message>
        <source>Settings_Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Settings_NarrowPaving</source>
        <translation>Narrow paving around the grave</translation>
    </message>
    <message>
        <source>Settings_SignOut</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Settings_DeleteAccount</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Settings_DeleteConfirm</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Settings_DeleteCancel</source>
        <translation>Keep account</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountConfirm</source>
        <translation>Do you really want to delete your account? Your saved designs will be removed.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountSuccess</source>
        <translation>Your account has been deleted.</translation>
    </message>
    <message>
        <source>Settings_DeleteAccountError</source>
        <translation>The account could not be deleted. Please try again.</translation>
    </message>
    <message>
        <source>Settings_PrivacyPolicy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Settings_Developer</source>
        <translation>Backend channel</translation>
    </message>
</context>
</TS>
