<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AR</name>
    <message><source>Back</source><translation>3D náhled</translation></message>
    <message><source>Reset</source><translation>Znovu</translation></message>
    <message><source>Place</source><translation>Položit</translation></message>
    <message><source>Lift</source><translation>Zvednout</translation></message>
    <message><source>Photo</source><translation>Fotka</translation></message>
    <message><source>Height</source><translation>Výška</translation></message>
    <message><source>Instruction</source><translation>Namiřte kameru na podlahu a pomalu s ní pohybujte.</translation></message>
    <message><source>Simulated</source><translation>Simulovaná místnost: tento počítač nemá kameru</translation></message>
    <message><source>SimulatedHelp</source><translation>Pravé tlačítko myši otáčí, šipky a kolečko posouvají. Pomník táhněte levým tlačítkem.</translation></message>
</context>
</TS>
