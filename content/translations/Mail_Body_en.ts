<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Mail_Body</name>
    <message>
        <source>Mail_Subject</source>
        <translation>Monument inquiry</translation>
    </message>
    <message>
        <source>Mail_Intro</source>
        <translation>Hello,\nhere is the monument I have designed.</translation>
    </message>
    <message>
        <source>nameRequired</source>
        <translation>Please enter your name.</translation>
    </message>
    <message>
        <source>phoneRequired</source>
        <translation>Please enter your phone number.</translation>
    </message>
    <message>
        <source>nameForm</source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>phoneForm</source>
        <translation>Phone: </translation>
    </message>
    <message>
        <source>formEmail</source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>formConfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>formSingleGrave</source>
        <translation>Single grave</translation>
    </message>
    <message>
        <source>formDoubleGrave</source>
        <translation>Double grave</translation>
    </message>
    <message>
        <source>formUrnGrave</source>
        <translation>Urn grave</translation>
    </message>
    <message>
        <source>formGrave</source>
        <translation>Grave: </translation>
    </message>
    <message>
        <source>formMemorial</source>
        <translation>Memorial: </translation>
    </message>
    <message>
        <source>formNoMemorial</source>
        <translation>No memorial</translation>
    </message>
    <message>
        <source>formMemorialMat</source>
        <translation>Memorial stone: </translation>
    </message>
    <message>
        <source>formMemorialMat2</source>
        <translation>Memorial details: </translation>
    </message>
    <message>
        <source>formCoverMat</source>
        <translation>Cover: </translation>
    </message>
    <message>
        <source>formSecondaryMat</source>
        <translation>Cover edge: </translation>
    </message>
    <message>
        <source>formBaseMat</source>
        <translation>Border: </translation>
    </message>
    <message>
        <source>formPavingMat</source>
        <translation>Paving stone: </translation>
    </message>
    <message>
        <source>formAddLeft</source>
        <translation>Left accessory: </translation>
    </message>
    <message>
        <source>formAddRight</source>
        <translation>Right accessory: </translation>
    </message>
    <message>
        <source>formAddCenter</source>
        <translation>Centre accessory: </translation>
    </message>
    <message>
        <source>formNote</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>formAddsMaterial</source>
        <translation>Accessory stone: </translation>
    </message>
    <message>
        <source>formAddsMaterial2</source>
        <translation>Accessory metal: </translation>
    </message>
    <message>
        <source>formTrimMaterial</source>
        <translation>Plinth: </translation>
    </message>
    <message>
        <source>formPlatformMaterial</source>
        <translation>Base: </translation>
    </message>
    <message>
        <source>formPavingType</source>
        <translation>Paving: </translation>
    </message>
    <message>
        <source>formBenchType</source>
        <translation>Bench: </translation>
    </message>
    <message>
        <source>Mail_EngravingColor</source>
        <translation>Lettering colour: </translation>
    </message>
    <message>
        <source>Mail_CharacterCount</source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Mail_PhotoFrameMaterial</source>
        <translation>Frame material: </translation>
    </message>
</context>
</TS>
