<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Mail_Body</name>
    <message>
        <source>Mail_Subject</source>
        <translation>Poptávka pomníku</translation>
    </message>
    <message>
        <source>Mail_Intro</source>
        <translation>Dobrý den,\nposílám návrh pomníku, který jsem si sestavil(a).</translation>
    </message>
    <message>
        <source>nameRequired</source>
        <translation>Zadejte prosím své jméno.</translation>
    </message>
    <message>
        <source>phoneRequired</source>
        <translation>Zadejte prosím své telefonní číslo.</translation>
    </message>
    <message>
        <source>nameForm</source>
        <translation>Jméno: </translation>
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
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>formSingleGrave</source>
        <translation>Jednohrob</translation>
    </message>
    <message>
        <source>formDoubleGrave</source>
        <translation>Dvojhrob</translation>
    </message>
    <message>
        <source>formUrnGrave</source>
        <translation>Urnový hrob</translation>
    </message>
    <message>
        <source>formGrave</source>
        <translation>Hrob: </translation>
    </message>
    <message>
        <source>formMemorial</source>
        <translation>Pomník: </translation>
    </message>
    <message>
        <source>formNoMemorial</source>
        <translation>Bez pomníku</translation>
    </message>
    <message>
        <source>formMemorialMat</source>
        <translation>Kámen pomníku: </translation>
    </message>
    <message>
        <source>formMemorialMat2</source>
        <translation>Doplňky pomníku: </translation>
    </message>
    <message>
        <source>formCoverMat</source>
        <translation>Krycí deska: </translation>
    </message>
    <message>
        <source>formSecondaryMat</source>
        <translation>Okraj krycí desky: </translation>
    </message>
    <message>
        <source>formBaseMat</source>
        <translation>Obrubník: </translation>
    </message>
    <message>
        <source>formPavingMat</source>
        <translation>Dlažba: </translation>
    </message>
    <message>
        <source>formAddLeft</source>
        <translation>Doplněk vlevo: </translation>
    </message>
    <message>
        <source>formAddRight</source>
        <translation>Doplněk vpravo: </translation>
    </message>
    <message>
        <source>formAddCenter</source>
        <translation>Doplněk uprostřed: </translation>
    </message>
    <message>
        <source>formNote</source>
        <translation>Poznámka: </translation>
    </message>
    <message>
        <source>formAddsMaterial</source>
        <translation>Kámen doplňků: </translation>
    </message>
    <message>
        <source>formAddsMaterial2</source>
        <translation>Kov doplňků: </translation>
    </message>
    <message>
        <source>formTrimMaterial</source>
        <translation>Sokl: </translation>
    </message>
    <message>
        <source>formPlatformMaterial</source>
        <translation>Podstavec: </translation>
    </message>
    <message>
        <source>formPavingType</source>
        <translation>Druh dlažby: </translation>
    </message>
    <message>
        <source>formBenchType</source>
        <translation>Lavička: </translation>
    </message>
    <message>
        <source>Mail_EngravingColor</source>
        <translation>Barva písma: </translation>
    </message>
    <message>
        <source>Mail_CharacterCount</source>
        <translation>Počet znaků: </translation>
    </message>
    <message>
        <source>Mail_PhotoFrameMaterial</source>
        <translation>Materiál rámečku: </translation>
    </message>
</context>
</TS>
