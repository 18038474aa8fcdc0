<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CompanySO</name>
    <message>
        <source>VLMT_Black</source>
        <translation>Black granite</translation>
    </message>
    <message>
        <source>VLMT_DarkGrey</source>
        <translation>Dark grey granite</translation>
    </message>
    <message>
        <source>VLMT_LightGrey</source>
        <translation>Light grey granite</translation>
    </message>
    <message>
        <source>VLMT_Red</source>
        <translation>Red granite</translation>
    </message>
    <message>
        <source>VLMT_RedFlamed</source>
        <translation>Red veined granite</translation>
    </message>
    <message>
        <source>VLMT_Brown</source>
        <translation>Brown granite</translation>
    </message>
    <message>
        <source>VLMT_Green</source>
        <translation>Green granite</translation>
    </message>
    <message>
        <source>VLMT_Blue</source>
        <translation>Blue granite</translation>
    </message>
    <message>
        <source>VLMT_BandedViolet</source>
        <translation>Violet banded gneiss</translation>
    </message>
    <message>
        <source>VLMT_BandedWhite</source>
        <translation>White banded gneiss</translation>
    </message>
    <message>
        <source>VLMT_Gold</source>
        <translation>Yellow granite</translation>
    </message>
    <message>
        <source>VLMT_Pink</source>
        <translation>Pink granite</translation>
    </message>
    <message>
        <source>VLMT_WhiteMarble</source>
        <translation>White marble</translation>
    </message>
    <message>
        <source>VLMT_Sandstone</source>
        <translation>Sandstone</translation>
    </message>
    <message>
        <source>VLMT_Concrete</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>VLMT_TileGrey</source>
        <translation>Grey paving</translation>
    </message>
    <message>
        <source>VLMT_TileSand</source>
        <translation>Sand paving</translation>
    </message>
    <message>
        <source>VLMT_TileGraphite</source>
        <translation>Graphite paving</translation>
    </message>
    <message>
        <source>VLMT_Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>VLMT_Steel</source>
        <translation>Stainless steel</translation>
    </message>
    <message>
        <source>VLMT_Brass</source>
        <translation>Brass</translation>
    </message>
    <message>
        <source>VLMT_BlackMetal</source>
        <translation>Black metal</translation>
    </message>
</context>
</TS>
