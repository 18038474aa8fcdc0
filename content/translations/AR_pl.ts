<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AR</name>
    <message><source>Back</source><translation>Widok 3D</translation></message>
    <message><source>Reset</source><translation>Od nowa</translation></message>
    <message><source>Place</source><translation>Postaw</translation></message>
    <message><source>Lift</source><translation>Podnieś</translation></message>
    <message><source>Photo</source><translation>Zdjęcie</translation></message>
    <message><source>Height</source><translation>Wysokość</translation></message>
    <message><source>Instruction</source><translation>Skieruj kamerę na podłogę i powoli nią poruszaj.</translation></message>
    <message><source>Simulated</source><translation>Symulowany pokój: ten komputer nie ma kamery</translation></message>
    <message><source>SimulatedHelp</source><translation>Prawy przycisk myszy obraca, strzałki i kółko przesuwają. Pomnik przeciągaj lewym przyciskiem.</translation></message>
</context>
</TS>
