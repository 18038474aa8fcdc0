import QtQuick
import QtQuick.Controls.Basic

// A gentle pulse where the scene invites a tap, on the grave or on the memorial, with a few words that say what the
// tap does. It moves out of the way of the signs of the places for adds, and of the other hint.
Item {
    id: marker
    objectName: "hintMarker"

    property var object
    readonly property var anchor: object ? object.control("ScreenAnchor") : null
    readonly property int ringSize: 56

    // Kept in what the panels leave free, as the pluses are.
    readonly property var holder: parent ? parent.parent : null
    readonly property rect room: holder && holder.markerRoom !== undefined && holder.markerRoom.width > 0
                                 ? holder.markerRoom : Qt.rect(0, 0, Window.width, Window.height)
    x: anchor ? Math.max(room.x, Math.min(room.x + room.width - width, anchor.point.x - width / 2)) : 0
    y: anchor ? Math.max(room.y, Math.min(room.y + room.height - height, anchor.point.y - ringSize / 2)) : 0
    width: Math.max(ringSize, caption.implicitWidth)
    height: ringSize + 2 + caption.height
    visible: anchor ? anchor.inFront : false

    Binding {
        target: marker.anchor
        when: marker.anchor !== null
        property: "keepApart"
        // Centred on its point, where the ring is, and reaching over the words under the ring.
        value: Qt.size(marker.width + 6, 2 * (marker.height - marker.ringSize / 2) + 6)
    }

    Rectangle {
        id: ring
        x: (parent.width - width) / 2
        width: marker.ringSize
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.panel
        border.width: 3

        SequentialAnimation on scale {
            loops: Animation.Infinite
            running: marker.visible
            NumberAnimation { from: 0.7; to: 1.15; duration: 900; easing.type: Easing.OutSine }
            NumberAnimation { from: 1.15; to: 0.7; duration: 900; easing.type: Easing.InSine }
        }
    }

    Rectangle {
        anchors.centerIn: ring
        width: 40
        height: 40
        radius: 20
        color: Theme.accent
        border.color: Theme.panel
        border.width: 2

        Icon {
            anchors.centerIn: parent
            name: "touch_app"
            color: Theme.textOn(Theme.accent)
        }
    }

    Label {
        id: caption
        objectName: "hintCaption"
        anchors.top: ring.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        text: marker.object ? qsTranslate("Configurator", marker.object.name) : ""
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallFontSize
        leftPadding: 6
        rightPadding: 6
        background: Rectangle {
            radius: 6
            color: Theme.panel
            opacity: 0.9
        }
    }
}
