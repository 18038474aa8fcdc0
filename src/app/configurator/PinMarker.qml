import QtQuick
import QtQuick.Controls.Basic

// The empty place of an inscription pin, where the stone invites a text, an ornament or a photo: a round plus that
// can be pressed, with the place's name under it. The pin tints the plus while its choice is open.
Item {
    id: marker
    objectName: "pinMarker"

    property var object
    readonly property var anchor: object ? object.control("ScreenAnchor") : null
    readonly property var button: object ? object.control("Button") : null
    readonly property var image: object ? object.control("Image") : null
    readonly property var label: object ? object.control("Label") : null

    // A place near the edge of what the panels leave free keeps its plus and name there, a little off the place.
    readonly property var holder: parent ? parent.parent : null
    readonly property rect room: holder && holder.markerRoom !== undefined && holder.markerRoom.width > 0
                                 ? holder.markerRoom : Qt.rect(0, 0, Window.width, Window.height)
    readonly property real placedY: anchor ? Math.max(room.y, Math.min(room.y + room.height - height,
                                                                        anchor.point.y - plus.height / 2)) : 0
    readonly property real placedX: anchor ? Math.max(room.x, Math.min(room.x + room.width - width,
                                                                        anchor.point.x - width / 2)) : 0
    // While an ornament's place has its choice open, the other places' pluses step back, so that the choice, which
    // opens beside its own plus, lies over none of them. A press beside the choice closes it and brings them back.
    readonly property bool otherChoiceOpen: {
        const markers = holder ? holder.children : [];
        for (let index = 0; index < markers.length; ++index) {
            const item = markers[index].item;
            if (item && item.objectName === "pinContextMenu" && item.visible)
                return !plus.chosen;
        }
        return false;
    }
    x: placedX
    y: placedY
    width: Math.max(plus.width, name.implicitWidth)
    height: plus.height + (name.visible ? name.anchors.topMargin + name.height : 0)
    visible: anchor ? anchor.inFront && !otherChoiceOpen : false

    // Pluses of places that lie close together on the stone move apart on the screen, so that each can be pressed.
    Binding {
        target: marker.anchor
        when: marker.anchor !== null
        property: "keepApart"
        value: Qt.size(marker.width + 6, marker.height + 6)
    }

    ControlButton {
        id: plus
        objectName: "pinPlus"
        anchors.horizontalCenter: parent.horizontalCenter
        control: marker.button
        visible: true
        text: marker.label && marker.label.text !== "" ? marker.label.text : qsTranslate("Configurator", "Add")
        implicitWidth: Theme.markerSize
        implicitHeight: Theme.markerSize
        // A plus that is not white is the one being served.
        chosen: marker.image ? !Qt.colorEqual(marker.image.color, "white") : false

        background: Rectangle {
            radius: width / 2
            color: plus.pressed ? Theme.pressed : plus.hovered ? Theme.well : Theme.panel
            opacity: 0.95
            border.color: plus.chosen ? Theme.accent : Theme.line
            border.width: plus.chosen ? 3 : 1
            scale: plus.pressed ? 0.94 : 1

            Rectangle {
                visible: plus.visualFocus
                anchors.fill: parent
                anchors.margins: -Theme.focusWidth - 1
                radius: width / 2
                color: "transparent"
                border.color: Theme.focus
                border.width: Theme.focusWidth
            }
        }
        contentItem: Icon {
            name: "add"
            color: Theme.accent
            font.pixelSize: Math.round(Theme.markerSize / 2)
        }
    }

    Label {
        id: name
        anchors.top: plus.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: marker.label ? marker.label.text : ""
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallFontSize
        leftPadding: 6
        rightPadding: 6
        background: Rectangle {
            radius: 6
            color: Theme.panel
            opacity: 0.85
        }
    }
}
