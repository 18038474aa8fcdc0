<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AR</name>
    <message><source>Back</source><translation>3D náhľad</translation></message>
    <message><source>Reset</source><translation>Znova</translation></message>
    <message><source>Place</source><translation>Položiť</translation></message>
    <message><source>Lift</source><translation>Zdvihnúť</translation></message>
    <message><source>Photo</source><translation>Fotka</translation></message>
    <message><source>Height</source><translation>Výška</translation></message>
    <message><source>Instruction</source><translation>Namierte kameru na podlahu a pomaly ňou pohybujte.</translation></message>
    <message><source>Simulated</source><translation>Simulovaná miestnosť: tento počítač nemá kameru</translation></message>
    <message><source>SimulatedHelp</source><translation>Pravé tlačidlo myši otáča, šípky a koliesko posúvajú. Pomník ťahajte ľavým tlačidlom.</translation></message>
</context>
</TS>
