<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Configurator</name>
    <message>
        <source>MaterialMain</source>
        <translation>Płyta</translation>
    </message>
    <message>
        <source>MaterialSecondary</source>
        <translation>Obrzeże płyty</translation>
    </message>
    <message>
        <source>MaterialTertiary</source>
        <translation>Pomnik</translation>
    </message>
    <message>
        <source>MaterialTertiary2</source>
        <translation>Detale pomnika</translation>
    </message>
    <message>
        <source>MaterialQuaternary</source>
        <translation>Podstawa</translation>
    </message>
    <message>
        <source>MaterialQuinary</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>MaterialSenary</source>
        <translation>Cokół</translation>
    </message>
    <message>
        <source>MaterialSeptenary</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>MaterialSeptenary2</source>
        <translation>Detale dodatków</translation>
    </message>
    <message>
        <source>MaterialOctonary</source>
        <translation>Wezgłowie</translation>
    </message>
    <message>
        <source>Paving</source>
        <translation>Nawierzchnia</translation>
    </message>
    <message>
        <source>DetailView</source>
        <translation>Zbliżenie</translation>
    </message>
    <message>
        <source>Lettora</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Graves</source>
        <translation>Groby</translation>
    </message>
    <message>
        <source>Memorials</source>
        <translation>Pomniki</translation>
    </message>
    <message>
        <source>AddsLeft</source>
        <translation>Dodatek z lewej</translation>
    </message>
    <message>
        <source>AddsRight</source>
        <translation>Dodatek z prawej</translation>
    </message>
    <message>
        <source>AddsCenter</source>
        <translation>Dodatek pośrodku</translation>
    </message>
    <message>
        <source>Benches</source>
        <translation>Ławki</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Wariant</translation>
    </message>
    <message>
        <source>Memorial</source>
        <translation>Pomnik</translation>
    </message>
    <message>
        <source>Plinth</source>
        <translation>Cokół</translation>
    </message>
    <message>
        <source>Adds</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>AR</source>
        <translation>Widok AR</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Edytuj tekst</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Empty places</source>
        <translation>Wolne miejsca</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>My designs</source>
        <translation>Moje projekty</translation>
    </message>
    <message>
        <source>Inquiry</source>
        <translation>Zapytanie</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>InquiryTitle</source>
        <translation>Wyślij projekt kamieniarzowi</translation>
    </message>
    <message>
        <source>InquiryName</source>
        <translation>Imię i nazwisko</translation>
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
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>InquiryRecipient</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>InquirySend</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>InquiryCancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>InquirySending</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>InquirySent</source>
        <translation>Projekt został wysłany. Kamieniarz się odezwie.</translation>
    </message>
    <message>
        <source>InquiryNotSent</source>
        <translation>Nie udało się wysłać projektu. Wpisane dane zostały zachowane, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>ScreenshotSaved</source>
        <translation>Zdjęcie zapisano w galerii.</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>HintGrave</source>
        <translation>Dotknij, aby zmienić grób</translation>
    </message>
    <message>
        <source>HintMemorial</source>
        <translation>Dotknij, aby zmienić pomnik</translation>
    </message>
</context>
</TS>
