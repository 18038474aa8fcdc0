import QtQuick

// A warm surface over the 3D view. It catches the pointer, so that a press on it never turns the monument. Its
// contents keep the padding from its edges themselves.
Rectangle {
    id: panel

    property int padding: Theme.gap

    color: Theme.panel
    radius: Theme.panelRadius
    border.color: Theme.line
    border.width: 1

    // A soft shadow under the panel, drawn beneath it.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -3
        anchors.leftMargin: -1
        anchors.rightMargin: -1
        radius: parent.radius + 1
        color: Theme.shadow
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
