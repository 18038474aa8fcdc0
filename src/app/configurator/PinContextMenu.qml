import QtQuick

// The choice on an ornament's place: a few words of text, or an ornament. It opens beside the plus that was pressed.
Panel {
    id: menu
    objectName: "pinContextMenu"

    property var object
    readonly property var anchor: object ? object.control("ScreenAnchor") : null
    readonly property var textEntry: object ? object.child("Text") : null
    readonly property var ornamentEntry: object ? object.child("Ornament") : null

    x: anchor ? anchor.point.x + Theme.controlSize / 2 + Theme.gap : 0
    y: anchor ? anchor.point.y - height / 2 : 0
    width: entries.implicitWidth + 2 * padding
    height: entries.implicitHeight + 2 * padding
    visible: anchor ? anchor.inFront : false

    Row {
        id: entries
        x: menu.padding
        y: menu.padding
        spacing: Theme.gap

        ActionButton {
            objectName: "pinText"
            control: menu.textEntry ? menu.textEntry.control("Button") : null
            glyph: "text_fields"
            text: qsTranslate("Configurator", "Text")
            showCaption: true
        }
        ActionButton {
            objectName: "pinOrnament"
            control: menu.ornamentEntry ? menu.ornamentEntry.control("Button") : null
            glyph: "local_florist"
            text: qsTranslate("Configurator", "Ornament")
            showCaption: true
        }
    }
}
