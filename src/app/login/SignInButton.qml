import QtQuick
import QtQuick.Controls.Basic

// A sign-in button of the scene: an object with a Button, the Image of its face and the Label of its caption, whose
// colours the scene sets by pointer state, pressed and disabled. The press ring and the focus ring are drawn here.
ControlButton {
    id: button

    required property var object
    property string glyph
    readonly property var face: object ? object.control("Image") : null
    readonly property var label: object ? object.control("Label") : null
    readonly property color faceColor: face ? face.color : Theme.well
    readonly property color inkColor: label && label.color.a > 0 ? label.color : Theme.textOn(faceColor)

    control: object ? object.control("Button") : null
    text: label ? label.text : ""
    implicitWidth: row.implicitWidth + 4 * Theme.gap
    implicitHeight: Theme.controlSize
    // The face shows the disabled look itself.
    opacity: 1

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gap + 2

            Icon {
                visible: button.glyph !== ""
                name: button.glyph
                color: button.inkColor
                height: button.availableHeight
            }
            Label {
                text: button.text
                color: button.inkColor
                height: button.availableHeight
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: button.faceColor
        border.color: Qt.darker(button.faceColor, 1.18)
        border.width: 1
        scale: button.pressed ? 0.98 : 1
        Behavior on color { ColorAnimation { duration: 90 } }

        Rectangle {
            visible: button.visualFocus
            anchors.fill: parent
            anchors.margins: -Theme.focusWidth - 1
            radius: parent.radius + Theme.focusWidth
            color: "transparent"
            border.color: Theme.focus
            border.width: Theme.focusWidth
        }
    }
}
