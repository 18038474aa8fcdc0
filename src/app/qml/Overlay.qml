import QtQuick

// The full-window cover of the transitions: a backdrop and the company's logo, faded together by the scene. While
// the scene says it catches the pointer, nothing behind it can be operated.
Item {
    id: overlay

    property var object
    readonly property var backdrop: object ? object.control("Image") : null
    readonly property var logoObject: object ? object.child("Logo") : null
    readonly property var logo: logoObject ? logoObject.control("Image") : null
    readonly property bool blocking: backdrop ? backdrop.raycastTarget : false

    visible: blocking || (backdrop ? backdrop.color.a > 0 : false) || (logo ? logo.color.a > 0 : false)

    Rectangle {
        anchors.fill: parent
        color: overlay.backdrop ? overlay.backdrop.color : "transparent"
    }

    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width / 3, implicitWidth)
        height: Math.min(parent.height / 3, implicitHeight)
        fillMode: Image.PreserveAspectFit
        source: overlay.logo ? overlay.logo.source : ""
        opacity: overlay.logo ? overlay.logo.color.a : 0
        smooth: true
        // As every other picture of the logo: the scene graph shares one texture between them, and one without its
        // image cannot change its filtering.
        mipmap: true
    }

    MouseArea {
        anchors.fill: parent
        enabled: overlay.blocking
        visible: overlay.blocking
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
