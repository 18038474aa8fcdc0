<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Mail_Body</name>
    <message>
        <source>Mail_Subject</source>
        <translation>Zapytanie o pomnik</translation>
    </message>
    <message>
        <source>Mail_Intro</source>
        <translation>Dzień dobry,\nprzesyłam projekt pomnika, który przygotowałem(-am).</translation>
    </message>
    <message>
        <source>nameRequired</source>
        <translation>Proszę podać imię i nazwisko.</translation>
    </message>
    <message>
        <source>phoneRequired</source>
        <translation>Proszę podać numer telefonu.</translation>
    </message>
    <message>
        <source>nameForm</source>
        <translation>Imię i nazwisko: </translation>
    </message>
    <message>
        <source>phoneForm</source>
        <translation>Telefon: </translation>
    </message>
    <message>
        <source>formEmail</source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>formConfiguration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>formSingleGrave</source>
        <translation>Grób pojedynczy</translation>
    </message>
    <message>
        <source>formDoubleGrave</source>
        <translation>Grób podwójny</translation>
    </message>
    <message>
        <source>formUrnGrave</source>
        <translation>Grób urnowy</translation>
    </message>
    <message>
        <source>formGrave</source>
        <translation>Grób: </translation>
    </message>
    <message>
        <source>formMemorial</source>
        <translation>Pomnik: </translation>
    </message>
    <message>
        <source>formNoMemorial</source>
        <translation>Bez pomnika</translation>
    </message>
    <message>
        <source>formMemorialMat</source>
        <translation>Kamień pomnika: </translation>
    </message>
    <message>
        <source>formMemorialMat2</source>
        <translation>Detale pomnika: </translation>
    </message>
    <message>
        <source>formCoverMat</source>
        <translation>Płyta: </translation>
    </message>
    <message>
        <source>formSecondaryMat</source>
        <translation>Obrzeże płyty: </translation>
    </message>
    <message>
        <source>formBaseMat</source>
        <translation>Obramowanie: </translation>
    </message>
    <message>
        <source>formPavingMat</source>
        <translation>Kostka: </translation>
    </message>
    <message>
        <source>formAddLeft</source>
        <translation>Dodatek z lewej: </translation>
    </message>
    <message>
        <source>formAddRight</source>
        <translation>Dodatek z prawej: </translation>
    </message>
    <message>
        <source>formAddCenter</source>
        <translation>Dodatek pośrodku: </translation>
    </message>
    <message>
        <source>formNote</source>
        <translation>Uwagi: </translation>
    </message>
    <message>
        <source>formAddsMaterial</source>
        <translation>Kamień dodatków: </translation>
    </message>
    <message>
        <source>formAddsMaterial2</source>
        <translation>Metal dodatków: </translation>
    </message>
    <message>
        <source>formTrimMaterial</source>
        <translation>Cokół: </translation>
    </message>
    <message>
        <source>formPlatformMaterial</source>
        <translation>Podstawa: </translation>
    </message>
    <message>
        <source>formPavingType</source>
        <translation>Rodzaj kostki: </translation>
    </message>
    <message>
        <source>formBenchType</source>
        <translation>Ławka: </translation>
    </message>
    <message>
        <source>Mail_EngravingColor</source>
        <translation>Kolor liter: </translation>
    </message>
    <message>
        <source>Mail_CharacterCount</source>
        <translation>Liczba znaków: </translation>
    </message>
    <message>
        <source>Mail_PhotoFrameMaterial</source>
        <translation>Materiał ramki: </translation>
    </message>
</context>
</TS>
