<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Lettora</name>
    <message>
        <source>Heading_Names</source>
        <translation>Imiona</translation>
    </message>
    <message>
        <source>Heading_Texts</source>
        <translation>Teksty</translation>
    </message>
    <message>
        <source>Heading_Dates</source>
        <translation>Daty</translation>
    </message>
    <message>
        <source>Heading_Spacing</source>
        <translation>Odstępy</translation>
    </message>
    <message>
        <source>Field_PresetName1</source>
        <translation>Moje imię 1</translation>
    </message>
    <message>
        <source>Field_PresetName2</source>
        <translation>Moje imię 2</translation>
    </message>
    <message>
        <source>Field_Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Field_TextLine</source>
        <translation>Wiersz tekstu</translation>
    </message>
    <message>
        <source>Field_Verse</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Field_PresetDates1</source>
        <translation>Moje daty 1</translation>
    </message>
    <message>
        <source>Field_PresetDates2</source>
        <translation>Moje daty 2</translation>
    </message>
    <message>
        <source>Field_DateLine</source>
        <translation>Daty</translation>
    </message>
    <message>
        <source>Field_DateLineSmart</source>
        <translation>Daty, same cyfry</translation>
    </message>
    <message>
        <source>Field_DateLineShort</source>
        <translation>Dzień i miesiąc</translation>
    </message>
    <message>
        <source>Field_DateLineYears</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>Field_Spacer</source>
        <translation>Mały odstęp</translation>
    </message>
    <message>
        <source>Field_SpacerLarge</source>
        <translation>Duży odstęp</translation>
    </message>
    <message>
        <source>Ornament_Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Ornament_Wreath</source>
        <translation>Wieniec</translation>
    </message>
    <message>
        <source>Ornament_Rose</source>
        <translation>Róża</translation>
    </message>
    <message>
        <source>Material_Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Material_Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Material_White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Material_Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Material_Natural</source>
        <translation>Naturalny kamień</translation>
    </message>
    <message>
        <source>Photoframe_Oval</source>
        <translation>Owalna ramka</translation>
    </message>
    <message>
        <source>Photoframe_Rectangle</source>
        <translation>Prostokątna ramka</translation>
    </message>
    <message>
        <source>Photoframe_Porcelain</source>
        <translation>Porcelana</translation>
    </message>
    <message>
        <source>AddMaterial_Bronze</source>
        <translation>Brąz</translation>
    </message>
    <message>
        <source>AddMaterial_Steel</source>
        <translation>Stal nierdzewna</translation>
    </message>
    <message>
        <source>AddMaterial_Brass</source>
        <translation>Mosiądz</translation>
    </message>
    <message>
        <source>AddMaterial_BlackMetal</source>
        <translation>Czarny metal</translation>
    </message>
    <message>
        <source>Ornament_Dove</source>
        <translation>Gołębica</translation>
    </message>
    <message>
        <source>Ornament_Branch</source>
        <translation>Gałązka laurowa</translation>
    </message>
    <message>
        <source>Ornament_Candle</source>
        <translation>Świeca</translation>
    </message>
    <message>
        <source>Ornament_RingCross</source>
        <translation>Krzyż z pierścieniem</translation>
    </message>
    <message>
        <source>Ornament_Lily</source>
        <translation>Lilia</translation>
    </message>
    <message>
        <source>Photoframe_Arched</source>
        <translation>Ramka łukowa</translation>
    </message>
    <message>
        <source>Photoframe_Round</source>
        <translation>Ramka okrągła</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Split dates</source>
        <translation>Rozdziel daty</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Equal sizes</source>
        <translation>Równe rozmiary</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Duże/małe</translation>
    </message>
    <message>
        <source>Capitalised</source>
        <translation>Pierwsze wielkie</translation>
    </message>
    <message>
        <source>All capitals</source>
        <translation>Wszystkie wielkie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Inscription line</source>
        <translation>Wiersz napisu</translation>
    </message>
    <message>
        <source>Placeholder_Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Placeholder_SavedName</source>
        <translation>Twoje zapisane imię</translation>
    </message>
    <message>
        <source>Placeholder_TextLine</source>
        <translation>Wiersz tekstu</translation>
    </message>
    <message>
        <source>Placeholder_Verse</source>
        <translation>Wiersz na kilka linijek</translation>
    </message>
    <message>
        <source>Cannot be cut in this font: %1</source>
        <translation>Ta czcionka tego nie wyryje: %1</translation>
    </message>
    <message>
        <source>Does not belong here: %1</source>
        <translation>Tu nie pasuje: %1</translation>
    </message>
</context>
</TS>
