import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The panel that floats beside the selected line of the inscription: its size in millimetres, the gap between the
// dates, the letter spacing, alignment, bold and italic, the keyboard, a date line's dates and symbols, the buttons
// that give the other lines the same size, spacing, gap or style, delete and save as preset. The scene says which
// rows the selected kind of line uses and where the panel stands; this item reports the canvas and its own size.
//
// Put it in the item that covers the editor's controls, and give it the canvas's rectangle in that item.
Panel {
    id: panel

    required property var screen
    // The square of the 2048 canvas, in the parent's coordinates.
    property rect canvasRect
    readonly property var placement: screen.editPanel
    readonly property var group: screen.editPanelGroup
    readonly property int mode: placement ? placement.mode : 0
    // Date lines and spacers size their height; text lines their letters.
    readonly property bool sizesHeight: mode === 3 || mode === 4
    // The panel goes below or above its line, so it is made wide and low: as many buttons to a row as the room
    // holds, up to seven, and two sliders side by side where they fit. Where the room is too short for all of it,
    // the panel scrolls.
    readonly property int buttonWidth: Theme.compact ? 76 : 80
    readonly property int roomWidth: parent ? parent.width - 2 * Theme.margin - 2 * padding : 4 * (buttonWidth + 2)
    readonly property int buttonsPerRow: Math.max(2, Math.min(7, Math.floor((roomWidth + 2) / (buttonWidth + 2))))
    readonly property int buttonsWidth: buttonsPerRow * (buttonWidth + 2) - 2
    // On a phone the room under the bars is too short for the whole panel below or above a line, so the panel takes
    // at most half of it and scrolls the rest: it then goes below or above the line rather than over it.
    readonly property int roomHeight: parent ? (Theme.compact ? parent.height / 2 : parent.height - 2 * Theme.margin)
                                               - 2 * padding : 0
    readonly property bool slidersSideBySide: buttonsWidth >= 2 * 220 + Theme.gap
    readonly property int sliderWidth: slidersSideBySide ? (buttonsWidth - Theme.gap) / 2 : buttonsWidth

    function caption(key) {
        return qsTranslate("LettoraPanel", key);
    }
    // The few words under a button; the whole phrase is its accessible name.
    function shortCaption(key) {
        const text = qsTranslate("LettoraPanel", key + "_Short");
        return text === key + "_Short" ? caption(key) : text;
    }
    function report() {
        if (placement && parent)
            placement.reportGeometry(canvasRect, Qt.size(parent.width, parent.height), Qt.size(width, height));
    }

    objectName: "lettoraEditPanel"
    x: placement ? placement.position.x : 0
    y: placement ? placement.position.y : 0
    width: content.implicitWidth + 2 * padding
    height: scroller.height + 2 * padding
    padding: Theme.margin
    // Beside the stone it stands over the palette, which it leaves free while a preset slot is being chosen.
    readonly property bool beside: x + width <= canvasRect.x
    readonly property bool makingRoom: beside && screen.editor ? screen.editor.presetSavePending : false
    visible: group ? group.shown && group.alpha > 0 && !makingRoom : false
    opacity: group ? group.alpha : 0
    enabled: group ? group.interactable : false
    z: 10

    onCanvasRectChanged: report()
    onWidthChanged: report()
    onHeightChanged: report()
    onVisibleChanged: report()
    Component.onCompleted: report()
    Connections {
        target: panel.parent
        function onWidthChanged() { panel.report(); }
        function onHeightChanged() { panel.report(); }
    }

    // A slider with its caption and the value as the scene words it.
    component ValueSlider: Column {
        id: row

        property var control
        property var label
        property string text
        property real step: 1

        visible: control ? control.shown : false
        spacing: 0

        // A long caption takes a second line rather than lose its end.
        Item {
            width: panel.sliderWidth
            height: Math.max(name.implicitHeight, valueText.implicitHeight)

            Label {
                id: name
                anchors.left: parent.left
                anchors.right: valueText.left
                anchors.rightMargin: Theme.gap
                text: row.text
                color: Theme.quietText
                font.pixelSize: Theme.smallFontSize
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Label {
                id: valueText
                anchors.right: parent.right
                text: row.label ? row.label.text : ""
                color: Theme.text
                font.pixelSize: Theme.fontSize
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
        }
        Slider {
            id: slider

            width: panel.sliderWidth
            implicitHeight: Theme.controlSize
            from: row.control ? row.control.minValue : 0
            to: row.control ? row.control.maxValue : 1
            value: row.control ? row.control.value : 0
            stepSize: row.step
            enabled: row.control ? row.control.interactable : false
            focusPolicy: Qt.StrongFocus
            Accessible.name: row.text

            onMoved: row.control.move(slider.value)
            onPressedChanged: pressed ? panel.placement.beginSliderDrag() : panel.placement.endSliderDrag()

            background: Rectangle {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: slider.availableWidth
                height: 6
                radius: 3
                color: Theme.line

                Rectangle {
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    radius: parent.radius
                    color: Theme.accent
                }
            }
            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: 28
                height: 28
                radius: 14
                color: slider.pressed ? Theme.pressed : Theme.panel
                border.color: slider.visualFocus ? Theme.focus : Theme.accent
                border.width: slider.visualFocus ? Theme.focusWidth : 2
            }
        }
    }

    // A button of the panel: its icon over a caption of a few words, which may take two lines.
    component PanelButton: ToggleButton {
        property string key
        fixedWidth: panel.buttonWidth
        text: panel.shortCaption(key)
        Accessible.name: panel.caption(key)
    }

    Flickable {
        id: scroller
        objectName: "editPanelScroll"
        x: panel.padding
        y: panel.padding
        width: content.implicitWidth
        height: Math.min(content.implicitHeight, panel.roomHeight)
        contentWidth: content.implicitWidth
        contentHeight: content.implicitHeight
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        ScrollBar.vertical: ScrollBar {
            policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        Column {
            id: content
            spacing: Theme.gap

            Flow {
                width: panel.buttonsWidth
                spacing: Theme.gap

                ValueSlider {
                    objectName: "sizeSlider"
                    control: panel.screen.sizeSlider
                    label: panel.screen.sizeSliderLabel
                    text: panel.sizesHeight ? panel.caption("Height") : panel.caption("LetterSize")
                }
                ValueSlider {
                    objectName: "spaceSlider"
                    control: panel.screen.spaceSlider
                    label: panel.screen.spaceSliderLabel
                    text: panel.caption("DateGap")
                }
                ValueSlider {
                    objectName: "characterSpacingSlider"
                    control: panel.screen.characterSpacingSlider
                    label: panel.screen.characterSpacingSliderLabel
                    text: panel.caption("LetterSpacing")
                    step: 0.5
                }
            }

            // The buttons that the selected kind of line uses.
            Flow {
                width: panel.buttonsWidth
                spacing: 2

                PanelButton {
                    objectName: "alignLeft"
                    control: panel.screen.alignLeftButton
                    chosen: panel.placement.alignmentIndex === 0
                    glyph: "format_align_left"
                    key: "AlignLeft"
                }
                PanelButton {
                    objectName: "alignCenter"
                    control: panel.screen.alignCenterButton
                    chosen: panel.placement.alignmentIndex === 1
                    glyph: "format_align_center"
                    key: "AlignCenter"
                }
                PanelButton {
                    objectName: "alignRight"
                    control: panel.screen.alignRightButton
                    chosen: panel.placement.alignmentIndex === 2
                    glyph: "format_align_right"
                    key: "AlignRight"
                }
                PanelButton {
                    objectName: "birth"
                    control: panel.screen.birthButton
                    chosen: panel.placement.birthActive
                    glyph: "event"
                    key: "Birth"
                }
                PanelButton {
                    objectName: "death"
                    control: panel.screen.deathButton
                    chosen: panel.placement.deathActive
                    glyph: "event_busy"
                    key: "Death"
                }
                PanelButton {
                    objectName: "symbols"
                    control: panel.screen.symbolsButton
                    chosen: panel.placement.symbolsActive
                    glyph: "star_border"
                    key: "Symbols"
                }
                PanelButton {
                    objectName: "syncAllDateLineSizes"
                    control: panel.screen.syncAllDateLineSizesButton
                    chosen: false
                    glyph: "height"
                    key: "EqualSizes"
                }
                PanelButton {
                    objectName: "bold"
                    control: panel.screen.boldButton
                    chosen: panel.placement.boldActive
                    glyph: "format_bold"
                    key: "Bold"
                }
                PanelButton {
                    objectName: "italic"
                    control: panel.screen.italicButton
                    chosen: panel.placement.italicActive
                    glyph: "format_italic"
                    key: "Italic"
                }
                PanelButton {
                    objectName: "keyboard"
                    control: panel.screen.keyboardButton
                    chosen: panel.placement.keyboardActive
                    glyph: "keyboard"
                    key: "Keyboard"
                }
                PanelButton {
                    objectName: "syncSize"
                    control: panel.screen.syncSizeFromSelectedButton
                    glyph: "format_size"
                    key: "SyncSize"
                }
                PanelButton {
                    objectName: "syncSpacing"
                    control: panel.screen.syncSpacingFromSelectedButton
                    glyph: "format_line_spacing"
                    key: "SyncSpacing"
                }
                PanelButton {
                    objectName: "syncDateGap"
                    control: panel.screen.syncDateGapFromSelectedButton
                    glyph: "space_bar"
                    key: "SyncDateGap"
                }
                PanelButton {
                    objectName: "syncFontStyle"
                    control: panel.screen.syncFontStyleFromSelectedButton
                    glyph: "text_format"
                    key: "SyncFontStyle"
                }
                PanelButton {
                    objectName: "delete"
                    control: panel.screen.deleteButton
                    glyph: "delete"
                    key: "Delete"
                }
                PanelButton {
                    objectName: "savePreset"
                    control: panel.screen.savePresetButton
                    chosen: panel.screen.editor ? panel.screen.editor.presetSavePending : false
                    glyph: "bookmark_border"
                    key: "SavePreset"
                }
                // On, the panel stays where it stands while other lines are chosen or change their size.
                PanelButton {
                    objectName: "flipLock"
                    control: panel.screen.flipLockToggle
                    glyph: "push_pin"
                    key: "KeepPanelHere"
                }
            }
        }
    }
}
