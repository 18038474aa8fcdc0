import QtQuick
import QtQuick.Controls.Basic

// A category of the design, such as the memorial's stone: its icon and caption in a row. The scene tints its
// image with the company's colour while its list is open; the button shows that tint.
ControlButton {
    id: button

    // The category's object: its Button, Image and Label, and a child "Overlay" whose image marks it as on.
    required property var object
    property string glyph
    readonly property var image: object ? object.control("Image") : null
    readonly property var label: object ? object.control("Label") : null
    readonly property var overlay: object ? object.child("Overlay") : null
    readonly property var overlayImage: overlay ? overlay.control("Image") : null
    readonly property color tint: image ? image.color : Theme.well

    control: object ? object.control("Button") : null
    text: label && label.text !== "" ? label.text : object ? qsTranslate("Configurator", object.name) : ""
    chosen: (overlayImage ? overlayImage.shown : false) || Qt.colorEqual(tint, Theme.accent)
    chosenColor: Theme.accent
    restColor: tint
    visible: object ? object.active : false

    implicitWidth: row.implicitWidth + 2 * Theme.gap + 8
    implicitHeight: Theme.controlSize

    contentItem: Row {
        id: row
        spacing: Theme.gap + 2
        leftPadding: 6
        opacity: button.enabled ? 1 : Theme.disabledOpacity

        Icon {
            name: button.glyph
            color: button.ink
            height: button.availableHeight
        }
        Label {
            text: button.text
            color: button.ink
            height: button.availableHeight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.weight: button.chosen ? Font.DemiBold : Font.Normal
        }
    }
}
