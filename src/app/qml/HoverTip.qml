import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A control's tooltip, below the control, where the bars leave room. It is a plain item over the window's content
// rather than a popup: a popup whose control leaves the window with the page warns that it has no window to open
// in, before any binding could close it. It exists only while wanted and while the control is in a window.
Loader {
    id: tip

    property bool wanted: false
    property string text
    readonly property Item control: parent

    active: wanted && control !== null && control.Window.window !== null
    sourceComponent: Rectangle {
        id: box

        function place() {
            const below = tip.control.mapToItem(parent, tip.control.width / 2, tip.control.height);
            x = Math.max(Theme.margin, Math.min(parent.width - width - Theme.margin, below.x - width / 2));
            y = Math.min(parent.height - height - Theme.margin, below.y + Theme.gap);
            visible = true;
        }

        parent: tip.control.Window.contentItem
        z: 1000
        visible: false
        width: label.implicitWidth + 2 * (Theme.gap + 2)
        height: label.implicitHeight + 2 * (Theme.gap + 2)
        color: Theme.text
        opacity: 0.92
        radius: Theme.radius / 2

        Label {
            id: label
            objectName: "hoverTip"
            anchors.centerIn: parent
            text: tip.text
            color: Theme.lightText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallFontSize
        }
        Timer {
            interval: 400
            running: true
            onTriggered: box.place()
        }
    }
}
