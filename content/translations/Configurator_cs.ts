<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Configurator</name>
    <message>
        <source>MaterialMain</source>
        <translation>Krycí deska</translation>
    </message>
    <message>
        <source>MaterialSecondary</source>
        <translation>Okraj desky</translation>
    </message>
    <message>
        <source>MaterialTertiary</source>
        <translation>Pomník</translation>
    </message>
    <message>
        <source>MaterialTertiary2</source>
        <translation>Detaily pomníku</translation>
    </message>
    <message>
        <source>MaterialQuaternary</source>
        <translation>Podstavec</translation>
    </message>
    <message>
        <source>MaterialQuinary</source>
        <translation>Okolí</translation>
    </message>
    <message>
        <source>MaterialSenary</source>
        <translation>Sokl</translation>
    </message>
    <message>
        <source>MaterialSeptenary</source>
        <translation>Doplňky</translation>
    </message>
    <message>
        <source>MaterialSeptenary2</source>
        <translation>Detaily doplňků</translation>
    </message>
    <message>
        <source>MaterialOctonary</source>
        <translation>Čelo hrobu</translation>
    </message>
    <message>
        <source>Paving</source>
        <translation>Dlažba</translation>
    </message>
    <message>
        <source>DetailView</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Lettora</source>
        <translation>Nápis</translation>
    </message>
    <message>
        <source>Graves</source>
        <translation>Hroby</translation>
    </message>
    <message>
        <source>Memorials</source>
        <translation>Pomníky</translation>
    </message>
    <message>
        <source>AddsLeft</source>
        <translation>Doplněk vlevo</translation>
    </message>
    <message>
        <source>AddsRight</source>
        <translation>Doplněk vpravo</translation>
    </message>
    <message>
        <source>AddsCenter</source>
        <translation>Doplněk uprostřed</translation>
    </message>
    <message>
        <source>Benches</source>
        <translation>Lavičky</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Varianta</translation>
    </message>
    <message>
        <source>Memorial</source>
        <translation>Pomník</translation>
    </message>
    <message>
        <source>Plinth</source>
        <translation>Sokl</translation>
    </message>
    <message>
        <source>Adds</source>
        <translation>Doplňky</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>AR</source>
        <translation>AR náhled</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Posunout</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Upravit text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Empty places</source>
        <translation>Volná místa</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>My designs</source>
        <translation>Moje návrhy</translation>
    </message>
    <message>
        <source>Inquiry</source>
        <translation>Poptávka</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>InquiryTitle</source>
        <translation>Poslat návrh kameníkovi</translation>
    </message>
    <message>
        <source>InquiryName</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>InquiryPhone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>InquiryEmail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>InquiryNote</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>InquiryRecipient</source>
        <translation>Komu</translation>
    </message>
    <message>
        <source>InquirySend</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>InquiryCancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>InquirySending</source>
        <translation>Odesílá se…</translation>
    </message>
    <message>
        <source>InquirySent</source>
        <translation>Návrh je odeslaný. Kameník se vám ozve.</translation>
    </message>
    <message>
        <source>InquiryNotSent</source>
        <translation>Návrh se nepodařilo odeslat. Vaše údaje zůstaly zachovány, zkuste to znovu.</translation>
    </message>
    <message>
        <source>ScreenshotSaved</source>
        <translation>Snímek je uložený v galerii.</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>HintGrave</source>
        <translation>Klepněte a změňte hrob</translation>
    </message>
    <message>
        <source>HintMemorial</source>
        <translation>Klepněte a změňte pomník</translation>
    </message>
</context>
</TS>
