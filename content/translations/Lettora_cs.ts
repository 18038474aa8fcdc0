<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Lettora</name>
    <message>
        <source>Heading_Names</source>
        <translation>Jména</translation>
    </message>
    <message>
        <source>Heading_Texts</source>
        <translation>Texty</translation>
    </message>
    <message>
        <source>Heading_Dates</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Heading_Spacing</source>
        <translation>Mezery</translation>
    </message>
    <message>
        <source>Field_PresetName1</source>
        <translation>Moje jméno 1</translation>
    </message>
    <message>
        <source>Field_PresetName2</source>
        <translation>Moje jméno 2</translation>
    </message>
    <message>
        <source>Field_Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Field_TextLine</source>
        <translation>Řádek textu</translation>
    </message>
    <message>
        <source>Field_Verse</source>
        <translation>Verš</translation>
    </message>
    <message>
        <source>Field_PresetDates1</source>
        <translation>Moje data 1</translation>
    </message>
    <message>
        <source>Field_PresetDates2</source>
        <translation>Moje data 2</translation>
    </message>
    <message>
        <source>Field_DateLine</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Field_DateLineSmart</source>
        <translation>Data, jen číslice</translation>
    </message>
    <message>
        <source>Field_DateLineShort</source>
        <translation>Den a měsíc</translation>
    </message>
    <message>
        <source>Field_DateLineYears</source>
        <translation>Roky</translation>
    </message>
    <message>
        <source>Field_Spacer</source>
        <translation>Malá mezera</translation>
    </message>
    <message>
        <source>Field_SpacerLarge</source>
        <translation>Velká mezera</translation>
    </message>
    <message>
        <source>Ornament_Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>Ornament_Wreath</source>
        <translation>Věnec</translation>
    </message>
    <message>
        <source>Ornament_Rose</source>
        <translation>Růže</translation>
    </message>
    <message>
        <source>Material_Gold</source>
        <translation>Zlatá</translation>
    </message>
    <message>
        <source>Material_Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Material_White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Material_Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Material_Natural</source>
        <translation>Přírodní kámen</translation>
    </message>
    <message>
        <source>Photoframe_Oval</source>
        <translation>Oválný rámeček</translation>
    </message>
    <message>
        <source>Photoframe_Rectangle</source>
        <translation>Obdélníkový rámeček</translation>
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
        <translation>Nerezová ocel</translation>
    </message>
    <message>
        <source>AddMaterial_Brass</source>
        <translation>Mosaz</translation>
    </message>
    <message>
        <source>AddMaterial_BlackMetal</source>
        <translation>Černý kov</translation>
    </message>
    <message>
        <source>Ornament_Dove</source>
        <translation>Holubice</translation>
    </message>
    <message>
        <source>Ornament_Branch</source>
        <translation>Vavřínová ratolest</translation>
    </message>
    <message>
        <source>Ornament_Candle</source>
        <translation>Svíčka</translation>
    </message>
    <message>
        <source>Ornament_RingCross</source>
        <translation>Kříž s kruhem</translation>
    </message>
    <message>
        <source>Ornament_Lily</source>
        <translation>Lilie</translation>
    </message>
    <message>
        <source>Photoframe_Arched</source>
        <translation>Obloukový rámeček</translation>
    </message>
    <message>
        <source>Photoframe_Round</source>
        <translation>Kulatý rámeček</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Písma</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Split dates</source>
        <translation>Rozdělit data</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboly</translation>
    </message>
    <message>
        <source>Equal sizes</source>
        <translation>Stejné velikosti</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Velká/malá</translation>
    </message>
    <message>
        <source>Capitalised</source>
        <translation>První velká</translation>
    </message>
    <message>
        <source>All capitals</source>
        <translation>Všechna velká</translation>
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
        <translation>Řádek nápisu</translation>
    </message>
    <message>
        <source>Placeholder_Name</source>
        <translation>Jméno a příjmení</translation>
    </message>
    <message>
        <source>Placeholder_SavedName</source>
        <translation>Vaše uložené jméno</translation>
    </message>
    <message>
        <source>Placeholder_TextLine</source>
        <translation>Řádek textu</translation>
    </message>
    <message>
        <source>Placeholder_Verse</source>
        <translation>Verš na několik řádků</translation>
    </message>
    <message>
        <source>Cannot be cut in this font: %1</source>
        <translation>Toto písmo to nevyřízne: %1</translation>
    </message>
    <message>
        <source>Does not belong here: %1</source>
        <translation>Sem nepatří: %1</translation>
    </message>
</context>
</TS>
