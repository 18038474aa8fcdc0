<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Configurator</name>
    <message>
        <source>MaterialMain</source>
        <translation>Krycia doska</translation>
    </message>
    <message>
        <source>MaterialSecondary</source>
        <translation>Okraj dosky</translation>
    </message>
    <message>
        <source>MaterialTertiary</source>
        <translation>Pomník</translation>
    </message>
    <message>
        <source>MaterialTertiary2</source>
        <translation>Detaily pomníka</translation>
    </message>
    <message>
        <source>MaterialQuaternary</source>
        <translation>Podstavec</translation>
    </message>
    <message>
        <source>MaterialQuinary</source>
        <translation>Okolie</translation>
    </message>
    <message>
        <source>MaterialSenary</source>
        <translation>Sokel</translation>
    </message>
    <message>
        <source>MaterialSeptenary</source>
        <translation>Doplnky</translation>
    </message>
    <message>
        <source>MaterialSeptenary2</source>
        <translation>Detaily doplnkov</translation>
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
        <translation>Doplnok vľavo</translation>
    </message>
    <message>
        <source>AddsRight</source>
        <translation>Doplnok vpravo</translation>
    </message>
    <message>
        <source>AddsCenter</source>
        <translation>Doplnok v strede</translation>
    </message>
    <message>
        <source>Benches</source>
        <translation>Lavičky</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásiť</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Ponuka</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Memorial</source>
        <translation>Pomník</translation>
    </message>
    <message>
        <source>Plinth</source>
        <translation>Sokel</translation>
    </message>
    <message>
        <source>Adds</source>
        <translation>Doplnky</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Nápovedy</translation>
    </message>
    <message>
        <source>AR</source>
        <translation>AR náhľad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Posunúť</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Otočiť</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Upraviť text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Zmazať</translation>
    </message>
    <message>
        <source>Empty places</source>
        <translation>Voľné miesta</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mriežka</translation>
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
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>My designs</source>
        <translation>Moje návrhy</translation>
    </message>
    <message>
        <source>Inquiry</source>
        <translation>Dopyt</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>InquiryTitle</source>
        <translation>Poslať návrh kamenárovi</translation>
    </message>
    <message>
        <source>InquiryName</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>InquiryPhone</source>
        <translation>Telefón</translation>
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
        <translation>Poslať</translation>
    </message>
    <message>
        <source>InquiryCancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>InquirySending</source>
        <translation>Posiela sa…</translation>
    </message>
    <message>
        <source>InquirySent</source>
        <translation>Návrh je odoslaný. Kamenár sa vám ozve.</translation>
    </message>
    <message>
        <source>InquiryNotSent</source>
        <translation>Návrh sa nepodarilo odoslať. Vaše údaje zostali zachované, skúste to znova.</translation>
    </message>
    <message>
        <source>ScreenshotSaved</source>
        <translation>Snímka je uložená v galérii.</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>HintGrave</source>
        <translation>Ťuknite a zmeňte hrob</translation>
    </message>
    <message>
        <source>HintMemorial</source>
        <translation>Ťuknite a zmeňte pomník</translation>
    </message>
</context>
</TS>
