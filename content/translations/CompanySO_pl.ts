<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CompanySO</name>
    <message>
        <source>VLMT_Black</source>
        <translation>Granit czarny</translation>
    </message>
    <message>
        <source>VLMT_DarkGrey</source>
        <translation>Granit ciemnoszary</translation>
    </message>
    <message>
        <source>VLMT_LightGrey</source>
        <translation>Granit jasnoszary</translation>
    </message>
    <message>
        <source>VLMT_Red</source>
        <translation>Granit czerwony</translation>
    </message>
    <message>
        <source>VLMT_RedFlamed</source>
        <translation>Gnejs czerwony</translation>
    </message>
    <message>
        <source>VLMT_Brown</source>
        <translation>Granit brązowy</translation>
    </message>
    <message>
        <source>VLMT_Green</source>
        <translation>Granit zielony</translation>
    </message>
    <message>
        <source>VLMT_Blue</source>
        <translation>Granit niebieski</translation>
    </message>
    <message>
        <source>VLMT_BandedViolet</source>
        <translation>Gnejs fioletowy</translation>
    </message>
    <message>
        <source>VLMT_BandedWhite</source>
        <translation>Gnejs biało-szary</translation>
    </message>
    <message>
        <source>VLMT_Gold</source>
        <translation>Granit żółty</translation>
    </message>
    <message>
        <source>VLMT_Pink</source>
        <translation>Granit różowy</translation>
    </message>
    <message>
        <source>VLMT_WhiteMarble</source>
        <translation>Marmur biały</translation>
    </message>
    <message>
        <source>VLMT_Sandstone</source>
        <translation>Piaskowiec</translation>
    </message>
    <message>
        <source>VLMT_Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>VLMT_TileGrey</source>
        <translation>Płyty szare</translation>
    </message>
    <message>
        <source>VLMT_TileSand</source>
        <translation>Płyty piaskowe</translation>
    </message>
    <message>
        <source>VLMT_TileGraphite</source>
        <translation>Płyty grafitowe</translation>
    </message>
    <message>
        <source>VLMT_Bronze</source>
        <translation>Brąz</translation>
    </message>
    <message>
        <source>VLMT_Steel</source>
        <translation>Stal nierdzewna</translation>
    </message>
    <message>
        <source>VLMT_Brass</source>
        <translation>Mosiądz</translation>
    </message>
    <message>
        <source>VLMT_BlackMetal</source>
        <translation>Czarny metal</translation>
    </message>
</context>
</TS>
