<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>LettoraPanel</name>
    <message>
        <source>LetterSize</source>
        <translation>Letter size</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>DateGap</source>
        <translation>Gap between the dates</translation>
    </message>
    <message>
        <source>LetterSpacing</source>
        <translation>Letter spacing</translation>
    </message>
    <message>
        <source>AlignLeft</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>AlignCenter</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>AlignRight</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Date symbols</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>SyncSize</source>
        <translation>This size for all alike</translation>
    </message>
    <message>
        <source>SyncSpacing</source>
        <translation>This spacing for all alike</translation>
    </message>
    <message>
        <source>SyncDateGap</source>
        <translation>This gap for all dates</translation>
    </message>
    <message>
        <source>SyncFontStyle</source>
        <translation>This style for all alike</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>SavePreset</source>
        <translation>Save as preset</translation>
    </message>
    <message>
        <source>EqualSizes</source>
        <translation>Equal sizes for all lines</translation>
    </message>
    <message>
        <source>KeepPanelHere</source>
        <translation>Keep the panel where it is</translation>
    </message>
    <message>
        <source>RestorePreparing</source>
        <translation>Preparing your inscriptions…</translation>
    </message>
    <message>
        <source>RestoreDone</source>
        <translation>Your inscriptions are ready</translation>
    </message>
    <message>
        <source>AlignLeft_Short</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>AlignCenter_Short</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>AlignRight_Short</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Birth_Short</source>
        <translation>Birth</translation>
    </message>
    <message>
        <source>Death_Short</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Symbols_Short</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>EqualSizes_Short</source>
        <translation>Equal heights</translation>
    </message>
    <message>
        <source>Bold_Short</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic_Short</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>SyncSize_Short</source>
        <translation>Same size</translation>
    </message>
    <message>
        <source>SyncSpacing_Short</source>
        <translation>Same spacing</translation>
    </message>
    <message>
        <source>SyncDateGap_Short</source>
        <translation>Same gap</translation>
    </message>
    <message>
        <source>SyncFontStyle_Short</source>
        <translation>Same style</translation>
    </message>
    <message>
        <source>SavePreset_Short</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>KeepPanelHere_Short</source>
        <translation>Keep here</translation>
    </message>
    <message>
        <source>Delete_Short</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Keyboard_Short</source>
        <translation>Type</translation>
    </message>
</context>
</TS>
