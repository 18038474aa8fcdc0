import QtQuick
import QtQuick.Controls.Basic

// One entry of the item list: the product's picture over its caption. The scene greys out an entry that does not
// fit, and marks the entry that the design shows.
ControlButton {
    id: card

    // The item's object: its Button, Image and Label, and a child "Selected" that is shown for the marked entry.
    required property var object
    readonly property var picture: object ? object.control("Image") : null
    readonly property var label: object ? object.control("Label") : null
    readonly property var marker: object ? object.child("Selected") : null
    readonly property bool marked: marker ? marker.active : false

    control: object ? object.control("Button") : null
    text: label ? label.text : ""
    chosen: false
    visible: true
    implicitWidth: Theme.pictureWidth + 2 * padding
    implicitHeight: Theme.pictureHeight + caption.height + 3 * padding
    padding: Theme.compact ? 4 : 6

    background: Rectangle {
        radius: Theme.radius
        color: card.pressed ? Theme.pressed : card.hovered ? Theme.well : Theme.panel
        border.color: card.marked ? Theme.accent : Theme.line
        border.width: card.marked ? 3 : 1
        scale: card.pressed ? 0.97 : 1

        Rectangle {
            visible: card.visualFocus
            anchors.fill: parent
            anchors.margins: -Theme.focusWidth - 1
            radius: parent.radius + Theme.focusWidth
            color: "transparent"
            border.color: Theme.focus
            border.width: Theme.focusWidth
        }
    }

    contentItem: Item {
        opacity: card.enabled ? 1 : Theme.disabledOpacity

        Rectangle {
            id: frame
            width: Theme.pictureWidth
            height: Theme.pictureHeight
            radius: Theme.radius - 4
            color: Theme.well
            clip: true

            Image {
                anchors.fill: parent
                source: card.picture ? card.picture.source : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                smooth: true
                mipmap: true
                sourceSize.width: Theme.pictureWidth * 2
            }
        }

        // The marked entry carries a tick in the company's colour.
        Rectangle {
            visible: card.marked
            anchors.right: frame.right
            anchors.top: frame.top
            anchors.margins: 4
            width: 26
            height: 26
            radius: 13
            color: Theme.accent

            Icon {
                anchors.centerIn: parent
                name: "check"
                font.pixelSize: 18
                color: Theme.textOn(Theme.accent)
            }
        }

        Label {
            id: caption
            anchors.top: frame.bottom
            anchors.topMargin: card.padding
            width: Theme.pictureWidth
            height: 2 * fontMetrics.height
            text: card.label ? card.label.styledText : ""
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: Theme.smallFontSize
            font.weight: card.marked ? Font.DemiBold : Font.Normal
            lineHeight: 0.95

            FontMetrics {
                id: fontMetrics
                font: caption.font
            }
        }
    }

    Accessible.name: label ? label.text.replace(/<[^>]*>/g, " ").replace(/&nbsp;/g, " ") : ""
    Accessible.selected: marked
}
