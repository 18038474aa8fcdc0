<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>CompanySO</name>
    <message>
        <source>VLMT_Black</source>
        <translation>Čierna žula</translation>
    </message>
    <message>
        <source>VLMT_DarkGrey</source>
        <translation>Tmavosivá žula</translation>
    </message>
    <message>
        <source>VLMT_LightGrey</source>
        <translation>Svetlosivá žula</translation>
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
        <translation>Hnedá žula</translation>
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
        <translation>Biela žíhaná rula</translation>
    </message>
    <message>
        <source>VLMT_Gold</source>
        <translation>Žltá žula</translation>
    </message>
    <message>
        <source>VLMT_Pink</source>
        <translation>Ružová žula</translation>
    </message>
    <message>
        <source>VLMT_WhiteMarble</source>
        <translation>Biely mramor</translation>
    </message>
    <message>
        <source>VLMT_Sandstone</source>
        <translation>Pieskovec</translation>
    </message>
    <message>
        <source>VLMT_Concrete</source>
        <translation>Betón</translation>
    </message>
    <message>
        <source>VLMT_TileGrey</source>
        <translation>Sivá dlažba</translation>
    </message>
    <message>
        <source>VLMT_TileSand</source>
        <translation>Piesková dlažba</translation>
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
        <translation>Mosadz</translation>
    </message>
    <message>
        <source>VLMT_BlackMetal</source>
        <translation>Čierny kov</translation>
    </message>
</context>
</TS>
