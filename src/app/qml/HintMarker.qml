import QtQuick

// A gentle pulse where the scene invites a tap, on the grave or on the memorial.
Item {
    id: marker
    objectName: "hintMarker"

    property var object
    readonly property var anchor: object ? object.control("ScreenAnchor") : null

    x: anchor ? anchor.point.x - width / 2 : 0
    y: anchor ? anchor.point.y - height / 2 : 0
    width: 56
    height: 56
    visible: anchor ? anchor.inFront : false

    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: parent.width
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
        anchors.centerIn: parent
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
}
