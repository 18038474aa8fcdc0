<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Lettora</name>
    <message>
        <source>Heading_Names</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Heading_Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Heading_Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Heading_Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Field_PresetName1</source>
        <translation>My name 1</translation>
    </message>
    <message>
        <source>Field_PresetName2</source>
        <translation>My name 2</translation>
    </message>
    <message>
        <source>Field_Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Field_TextLine</source>
        <translation>Line of text</translation>
    </message>
    <message>
        <source>Field_Verse</source>
        <translation>Verse</translation>
    </message>
    <message>
        <source>Field_PresetDates1</source>
        <translation>My dates 1</translation>
    </message>
    <message>
        <source>Field_PresetDates2</source>
        <translation>My dates 2</translation>
    </message>
    <message>
        <source>Field_DateLine</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Field_DateLineSmart</source>
        <translation>Dates, typed as digits</translation>
    </message>
    <message>
        <source>Field_DateLineShort</source>
        <translation>Day and month</translation>
    </message>
    <message>
        <source>Field_DateLineYears</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Field_Spacer</source>
        <translation>Small space</translation>
    </message>
    <message>
        <source>Field_SpacerLarge</source>
        <translation>Large space</translation>
    </message>
    <message>
        <source>Ornament_Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Ornament_Wreath</source>
        <translation>Wreath</translation>
    </message>
    <message>
        <source>Ornament_Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Material_Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Material_Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Material_White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Material_Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Material_Natural</source>
        <translation>Natural stone</translation>
    </message>
    <message>
        <source>Photoframe_Oval</source>
        <translation>Oval frame</translation>
    </message>
    <message>
        <source>Photoframe_Rectangle</source>
        <translation>Rectangular frame</translation>
    </message>
    <message>
        <source>Photoframe_Porcelain</source>
        <translation>Porcelain</translation>
    </message>
    <message>
        <source>AddMaterial_Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>AddMaterial_Steel</source>
        <translation>Stainless steel</translation>
    </message>
    <message>
        <source>AddMaterial_Brass</source>
        <translation>Brass</translation>
    </message>
    <message>
        <source>AddMaterial_BlackMetal</source>
        <translation>Black metal</translation>
    </message>
    <message>
        <source>Ornament_Dove</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Ornament_Branch</source>
        <translation>Laurel branch</translation>
    </message>
    <message>
        <source>Ornament_Candle</source>
        <translation>Candle</translation>
    </message>
    <message>
        <source>Ornament_RingCross</source>
        <translation>Ringed cross</translation>
    </message>
    <message>
        <source>Ornament_Lily</source>
        <translation>Lily</translation>
    </message>
    <message>
        <source>Photoframe_Arched</source>
        <translation>Arched frame</translation>
    </message>
    <message>
        <source>Photoframe_Round</source>
        <translation>Round frame</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Split dates</source>
        <translation>Split dates</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Equal sizes</source>
        <translation>Equal sizes</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Switch case</translation>
    </message>
    <message>
        <source>Capitalised</source>
        <translation>Capitalised</translation>
    </message>
    <message>
        <source>All capitals</source>
        <translation>All capitals</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Inscription line</source>
        <translation>Inscription line</translation>
    </message>
    <message>
        <source>Placeholder_Name</source>
        <translation>Name and surname</translation>
    </message>
    <message>
        <source>Placeholder_SavedName</source>
        <translation>Your saved name</translation>
    </message>
    <message>
        <source>Placeholder_TextLine</source>
        <translation>A line of text</translation>
    </message>
    <message>
        <source>Placeholder_Verse</source>
        <translation>A verse of several lines</translation>
    </message>
    <message>
        <source>Cannot be cut in this font: %1</source>
        <translation>Cannot be cut in this font: %1</translation>
    </message>
    <message>
        <source>Does not belong here: %1</source>
        <translation>Does not belong here: %1</translation>
    </message>
</context>
</TS>
