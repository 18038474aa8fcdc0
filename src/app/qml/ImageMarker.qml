import QtQuick

// An image of the scene drawn where its object stands, such as the sign on an empty place for an add.
Item {
    id: marker
    objectName: "imageMarker"

    property var object
    readonly property var anchor: object ? object.control("ScreenAnchor") : null
    readonly property var image: object ? object.control("Image") : null

    x: anchor ? anchor.point.x - width / 2 : 0
    y: anchor ? anchor.point.y - height / 2 : 0
    width: Theme.signSize
    height: Theme.signSize
    visible: (anchor ? anchor.inFront : false) && (image ? image.shown : false)

    // A tap on the sign meets the add behind it, so the sign stays on its place and other markers keep off it.
    Binding {
        target: marker.anchor
        when: marker.anchor !== null && marker.visible
        property: "keepApart"
        value: Qt.size(marker.width + 6, marker.height + 6)
    }
    Binding {
        target: marker.anchor
        when: marker.anchor !== null
        property: "stays"
        value: true
    }

    Image {
        anchors.fill: parent
        source: marker.image ? marker.image.source : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: source != ""
    }

    // Without a picture of its own the place shows a plus.
    Rectangle {
        visible: !marker.image || marker.image.source == ""
        anchors.fill: parent
        radius: width / 2
        color: Theme.panel
        opacity: 0.92
        border.color: Theme.line

        Icon {
            anchors.centerIn: parent
            name: "add"
            color: Theme.accent
        }
    }
}
