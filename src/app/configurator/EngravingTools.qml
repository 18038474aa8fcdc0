import QtQuick

// The bar of the engraving mode, in place of the design's actions: how the chosen content is handled (move, size,
// turn, or lock it in place), its colour, the editor for a text, deleting it, the empty places and the grid, and leaving the mode.
Panel {
    id: tools

    required property var screen
    // The checkmarks carry the company's colour, which the scene also gives a mode button while it is chosen.
    readonly property var activeInk: screen.engravingActiveInk

    function caption(key) {
        return qsTranslate("Configurator", key);
    }

    visible: screen.engravingTools ? screen.engravingTools.active : false
    width: row.implicitWidth + 2 * padding
    height: row.implicitHeight + 2 * padding

    Row {
        id: row
        x: tools.padding
        y: tools.padding
        spacing: Theme.gap

        Repeater {
            model: [
                { key: "moveButton", glyph: "open_with", caption: "Move" },
                { key: "scaleButton", glyph: "photo_size_select_small", caption: "Size" },
                { key: "rotateButton", glyph: "rotate_right", caption: "Turn" },
                { key: "lockButton", glyph: "lock", caption: "Lock" },
                { key: "colorButton", glyph: "palette", caption: "Colour" }
            ]
            ActionButton {
                required property var modelData
                readonly property var tint: tools.screen[modelData.key + "Image"]
                objectName: modelData.key
                control: tools.screen[modelData.key]
                glyph: modelData.glyph
                text: tools.caption(modelData.caption)
                chosen: tint && tools.activeInk ? Qt.colorEqual(tint.color, tools.activeInk.color) : false
                chosenColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                chosenInk: Theme.accent
            }
        }
        ActionButton {
            objectName: "runLettoraButton"
            control: tools.screen.runLettoraButton
            glyph: "edit"
            text: tools.caption("Edit text")
        }
        ActionButton {
            objectName: "binButton"
            control: tools.screen.binButton
            glyph: "delete"
            text: tools.caption("Delete")
        }
        ToggleButton {
            objectName: "plusToggle"
            control: tools.screen.plusToggle
            glyph: "add_circle_outline"
            text: tools.caption("Empty places")
        }
        ToggleButton {
            objectName: "gridToggle"
            control: tools.screen.gridToggle
            glyph: "grid_4x4"
            text: tools.caption("Grid")
        }
        ActionButton {
            objectName: "lettoraExitButton"
            control: tools.screen.lettoraExitButton
            glyph: "check"
            text: tools.caption("Done")
            chosen: true
        }
    }
}
