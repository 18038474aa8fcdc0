<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Mail_Body</name>
    <message>
        <source>Mail_Subject</source>
        <translation>Dopyt na pomník</translation>
    </message>
    <message>
        <source>Mail_Intro</source>
        <translation>Dobrý deň,\nposielam návrh pomníka, ktorý som si zostavil(a).</translation>
    </message>
    <message>
        <source>nameRequired</source>
        <translation>Zadajte, prosím, svoje meno.</translation>
    </message>
    <message>
        <source>phoneRequired</source>
        <translation>Zadajte, prosím, svoje telefónne číslo.</translation>
    </message>
    <message>
        <source>nameForm</source>
        <translation>Meno: </translation>
    </message>
    <message>
        <source>phoneForm</source>
        <translation>Telefón: </translation>
    </message>
    <message>
        <source>formEmail</source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>formConfiguration</source>
        <translation>Konfigurácia</translation>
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
        <translation>Bez pomníka</translation>
    </message>
    <message>
        <source>formMemorialMat</source>
        <translation>Kameň pomníka: </translation>
    </message>
    <message>
        <source>formMemorialMat2</source>
        <translation>Doplnky pomníka: </translation>
    </message>
    <message>
        <source>formCoverMat</source>
        <translation>Krycia doska: </translation>
    </message>
    <message>
        <source>formSecondaryMat</source>
        <translation>Okraj krycej dosky: </translation>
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
        <translation>Doplnok vľavo: </translation>
    </message>
    <message>
        <source>formAddRight</source>
        <translation>Doplnok vpravo: </translation>
    </message>
    <message>
        <source>formAddCenter</source>
        <translation>Doplnok v strede: </translation>
    </message>
    <message>
        <source>formNote</source>
        <translation>Poznámka: </translation>
    </message>
    <message>
        <source>formAddsMaterial</source>
        <translation>Kameň doplnkov: </translation>
    </message>
    <message>
        <source>formAddsMaterial2</source>
        <translation>Kov doplnkov: </translation>
    </message>
    <message>
        <source>formTrimMaterial</source>
        <translation>Sokel: </translation>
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
        <translation>Farba písma: </translation>
    </message>
    <message>
        <source>Mail_CharacterCount</source>
        <translation>Počet znakov: </translation>
    </message>
    <message>
        <source>Mail_PhotoFrameMaterial</source>
        <translation>Materiál rámika: </translation>
    </message>
</context>
</TS>
