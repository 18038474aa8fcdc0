<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AR</name>
    <message><source>Back</source><translation>3D view</translation></message>
    <message><source>Reset</source><translation>Reset</translation></message>
    <message><source>Place</source><translation>Put down</translation></message>
    <message><source>Lift</source><translation>Lift</translation></message>
    <message><source>Photo</source><translation>Photo</translation></message>
    <message><source>Height</source><translation>Height</translation></message>
    <message><source>Instruction</source><translation>Point the camera at the floor and move it slowly.</translation></message>
    <message><source>Simulated</source><translation>Simulated room: this computer has no camera</translation></message>
    <message><source>SimulatedHelp</source><translation>Right mouse button turns, arrow keys and the wheel walk. Drag the monument with the left button.</translation></message>
</context>
</TS>
