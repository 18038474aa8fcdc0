<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CompanySO</name>
    <message>
        <source>VLMT_Black</source>
        <translation>Černá žula</translation>
    </message>
    <message>
        <source>VLMT_DarkGrey</source>
        <translation>Tmavě šedá žula</translation>
    </message>
    <message>
        <source>VLMT_LightGrey</source>
        <translation>Světle šedá žula</translation>
    </message>
    <message>
        <source>VLMT_Red</source>
        <translation>Červená žula</translation>
    </message>
    <message>
        <source>VLMT_RedFlamed</source>
        <translation>Červená žíhaná žula</translation>
    </message>
    <message>
        <source>VLMT_Brown</source>
        <translation>Hnědá žula</translation>
    </message>
    <message>
        <source>VLMT_Green</source>
        <translation>Zelená žula</translation>
    </message>
    <message>
        <source>VLMT_Blue</source>
        <translation>Modrá žula</translation>
    </message>
    <message>
        <source>VLMT_BandedViolet</source>
        <translation>Fialová žíhaná rula</translation>
    </message>
    <message>
        <source>VLMT_BandedWhite</source>
        <translation>Bílá žíhaná rula</translation>
    </message>
    <message>
        <source>VLMT_Gold</source>
        <translation>Žlutá žula</translation>
    </message>
    <message>
        <source>VLMT_Pink</source>
        <translation>Růžová žula</translation>
    </message>
    <message>
        <source>VLMT_WhiteMarble</source>
        <translation>Bílý mramor</translation>
    </message>
    <message>
        <source>VLMT_Sandstone</source>
        <translation>Pískovec</translation>
    </message>
    <message>
        <source>VLMT_Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>VLMT_TileGrey</source>
        <translation>Šedá dlažba</translation>
    </message>
    <message>
        <source>VLMT_TileSand</source>
        <translation>Písková dlažba</translation>
    </message>
    <message>
        <source>VLMT_TileGraphite</source>
        <translation>Grafitová dlažba</translation>
    </message>
    <message>
        <source>VLMT_Bronze</source>
        <translation>Bronz</translation>
    </message>
    <message>
        <source>VLMT_Steel</source>
        <translation>Nerez</translation>
    </message>
    <message>
        <source>VLMT_Brass</source>
        <translation>Mosaz</translation>
    </message>
    <message>
        <source>VLMT_BlackMetal</source>
        <translation>Černý kov</translation>
    </message>
</context>
</TS>
