import QtQuick

// A glyph of the icon font, named by its ligature.
Text {
    property string name

    text: name
    font.family: Theme.iconFamily
    font.pixelSize: Theme.iconSize
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
