<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Lettora</name>
    <message>
        <source>Heading_Names</source>
        <translation>Mená</translation>
    </message>
    <message>
        <source>Heading_Texts</source>
        <translation>Texty</translation>
    </message>
    <message>
        <source>Heading_Dates</source>
        <translation>Dátumy</translation>
    </message>
    <message>
        <source>Heading_Spacing</source>
        <translation>Medzery</translation>
    </message>
    <message>
        <source>Field_PresetName1</source>
        <translation>Moje meno 1</translation>
    </message>
    <message>
        <source>Field_PresetName2</source>
        <translation>Moje meno 2</translation>
    </message>
    <message>
        <source>Field_Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Field_TextLine</source>
        <translation>Riadok textu</translation>
    </message>
    <message>
        <source>Field_Verse</source>
        <translation>Verš</translation>
    </message>
    <message>
        <source>Field_PresetDates1</source>
        <translation>Moje dátumy 1</translation>
    </message>
    <message>
        <source>Field_PresetDates2</source>
        <translation>Moje dátumy 2</translation>
    </message>
    <message>
        <source>Field_DateLine</source>
        <translation>Dátumy</translation>
    </message>
    <message>
        <source>Field_DateLineSmart</source>
        <translation>Dátumy, len číslice</translation>
    </message>
    <message>
        <source>Field_DateLineShort</source>
        <translation>Deň a mesiac</translation>
    </message>
    <message>
        <source>Field_DateLineYears</source>
        <translation>Roky</translation>
    </message>
    <message>
        <source>Field_Spacer</source>
        <translation>Malá medzera</translation>
    </message>
    <message>
        <source>Field_SpacerLarge</source>
        <translation>Veľká medzera</translation>
    </message>
    <message>
        <source>Ornament_Cross</source>
        <translation>Kríž</translation>
    </message>
    <message>
        <source>Ornament_Wreath</source>
        <translation>Veniec</translation>
    </message>
    <message>
        <source>Ornament_Rose</source>
        <translation>Ruža</translation>
    </message>
    <message>
        <source>Material_Gold</source>
        <translation>Zlatá</translation>
    </message>
    <message>
        <source>Material_Silver</source>
        <translation>Strieborná</translation>
    </message>
    <message>
        <source>Material_White</source>
        <translation>Biela</translation>
    </message>
    <message>
        <source>Material_Black</source>
        <translation>Čierna</translation>
    </message>
    <message>
        <source>Material_Natural</source>
        <translation>Prírodný kameň</translation>
    </message>
    <message>
        <source>Photoframe_Oval</source>
        <translation>Oválny rámik</translation>
    </message>
    <message>
        <source>Photoframe_Rectangle</source>
        <translation>Obdĺžnikový rámik</translation>
    </message>
    <message>
        <source>Photoframe_Porcelain</source>
        <translation>Porcelán</translation>
    </message>
    <message>
        <source>AddMaterial_Bronze</source>
        <translation>Bronz</translation>
    </message>
    <message>
        <source>AddMaterial_Steel</source>
        <translation>Nerezová oceľ</translation>
    </message>
    <message>
        <source>AddMaterial_Brass</source>
        <translation>Mosadz</translation>
    </message>
    <message>
        <source>AddMaterial_BlackMetal</source>
        <translation>Čierny kov</translation>
    </message>
    <message>
        <source>Ornament_Dove</source>
        <translation>Holubica</translation>
    </message>
    <message>
        <source>Ornament_Branch</source>
        <translation>Vavrínová ratolesť</translation>
    </message>
    <message>
        <source>Ornament_Candle</source>
        <translation>Sviečka</translation>
    </message>
    <message>
        <source>Ornament_RingCross</source>
        <translation>Kríž s kruhom</translation>
    </message>
    <message>
        <source>Ornament_Lily</source>
        <translation>Ľalia</translation>
    </message>
    <message>
        <source>Photoframe_Arched</source>
        <translation>Oblúkový rámik</translation>
    </message>
    <message>
        <source>Photoframe_Round</source>
        <translation>Okrúhly rámik</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Riadky</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Písma</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Na stred</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Split dates</source>
        <translation>Rozdeliť dátumy</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboly</translation>
    </message>
    <message>
        <source>Equal sizes</source>
        <translation>Rovnaké veľkosti</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Veľké/malé</translation>
    </message>
    <message>
        <source>Capitalised</source>
        <translation>Prvé veľké</translation>
    </message>
    <message>
        <source>All capitals</source>
        <translation>Všetky veľké</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Nápis</translation>
    </message>
    <message>
        <source>Inscription line</source>
        <translation>Riadok nápisu</translation>
    </message>
    <message>
        <source>Placeholder_Name</source>
        <translation>Meno a priezvisko</translation>
    </message>
    <message>
        <source>Placeholder_SavedName</source>
        <translation>Vaše uložené meno</translation>
    </message>
    <message>
        <source>Placeholder_TextLine</source>
        <translation>Riadok textu</translation>
    </message>
    <message>
        <source>Placeholder_Verse</source>
        <translation>Verš na niekoľko riadkov</translation>
    </message>
    <message>
        <source>Cannot be cut in this font: %1</source>
        <translation>Toto písmo to nevyreže: %1</translation>
    </message>
    <message>
        <source>Does not belong here: %1</source>
        <translation>Sem nepatrí: %1</translation>
    </message>
</context>
</TS>
