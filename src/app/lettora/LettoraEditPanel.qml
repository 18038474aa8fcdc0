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
    // holds, up to seven, and two sliders side by side where they fit. Where the room is too short for every row of
    // buttons, the sliders stay and the buttons scroll a whole row at a time, so that no caption is ever cut.
    //
    // On a phone the room under the bars is too short for a panel of several rows below or above a line, which it
    // would then cover: there the panel is one strip, its sliders beside a single row of buttons.
    readonly property bool strip: Theme.compact
    readonly property int buttonWidth: Theme.compact ? 76 : 80
    readonly property int roomWidth: parent ? parent.width - 2 * Theme.margin - 2 * padding : 4 * (buttonWidth + 2)
    readonly property int roomHeight: parent ? parent.height - 2 * Theme.margin - 2 * padding : 0
    readonly property int slidersShown: (sizeRow.control && sizeRow.control.shown ? 1 : 0)
                                        + (spaceRow.control && spaceRow.control.shown ? 1 : 0)
                                        + (spacingRow.control && spacingRow.control.shown ? 1 : 0)
    readonly property int stripSliderWidth: 180
    // Wide enough that one slider's value does not run into the next one's caption.
    readonly property int sliderGap: 16
    readonly property int stripSlidersWidth: slidersShown * (stripSliderWidth + sliderGap)
    // Beside the buttons, the bar that shows where the rows stand when they scroll.
    readonly property int barRoom: 12
    readonly property int buttonsPerRow: Math.max(2, Math.min(7, Math.floor(
        (roomWidth - barRoom - (strip ? stripSlidersWidth : 0) + 2) / (buttonWidth + 2))))
    readonly property int buttonsWidth: buttonsPerRow * (buttonWidth + 2) - 2
    readonly property bool slidersSideBySide: strip || buttonsWidth >= 2 * 220 + sliderGap
    readonly property int sliderWidth: strip ? stripSliderWidth
                                             : slidersSideBySide ? (buttonsWidth - sliderGap) / 2 : buttonsWidth
    // Every button of the panel is as tall as the tallest shown, so that the rows are alike and scroll by whole rows.
    readonly property real buttonHeight: {
        let tallest = 0;
        for (let index = 0; index < buttons.children.length; ++index) {
            const button = buttons.children[index];
            if (button.control && button.control.shown)
                tallest = Math.max(tallest, button.implicitHeight);
        }
        return tallest;
    }
    readonly property real rowStep: buttonHeight + buttons.spacing
    readonly property int rowsShown: {
        if (strip)
            return 1;
        const room = roomHeight - (slidersShown > 0 ? sliders.implicitHeight + content.spacing : 0);
        return Math.max(1, Math.floor((room + buttons.spacing) / Math.max(1, rowStep)));
    }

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
    height: content.implicitHeight + 2 * padding
    padding: Theme.margin
    // Standing over the palette, as it does beside the stone or as a phone's strip, it leaves the palette free while a
    // preset slot is being chosen there. The page says where the palette lies.
    property bool overPalette: false
    readonly property bool makingRoom: overPalette && screen.editor ? screen.editor.presetSavePending : false
    // Making room, it only turns clear and lets presses through: hidden, its rows would fold and it would be placed
    // elsewhere, off the palette, and come back.
    readonly property bool inSight: visible && !makingRoom
    visible: group ? group.shown && group.alpha > 0 : false
    opacity: group && !makingRoom ? group.alpha : 0
    enabled: group ? group.interactable && !makingRoom : false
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

    // A button of the panel: its icon over a caption of a few words, which may take two lines. Reached with Tab in a
    // row that is scrolled away, it brings its row into sight.
    component PanelButton: ToggleButton {
        property string key
        fixedWidth: panel.buttonWidth
        height: panel.buttonHeight
        text: panel.shortCaption(key)
        Accessible.name: panel.caption(key)
        onActiveFocusChanged: if (activeFocus) panel.bringRowIntoSight(y)
    }

    function bringRowIntoSight(rowY) {
        const top = Math.round(rowY / rowStep) * rowStep;
        const lowest = top - (rowsShown - 1) * rowStep;
        if (scroller.contentY > top || scroller.contentY < lowest) {
            settling.stop();
            scroller.contentY = Math.max(0, Math.min(scroller.contentY > top ? top : lowest, scroller.contentHeight
                                                     - scroller.height));
        }
    }

    Grid {
        id: content
        x: panel.padding
        y: panel.padding
        columns: panel.strip ? 2 : 1
        spacing: Theme.gap
        columnSpacing: panel.sliderGap
        verticalItemAlignment: Grid.AlignVCenter

        Flow {
            id: sliders
            visible: panel.slidersShown > 0
            width: panel.strip ? Math.max(0, panel.stripSlidersWidth - panel.sliderGap) : panel.buttonsWidth
            spacing: panel.sliderGap

            ValueSlider {
                id: sizeRow
                objectName: "sizeSlider"
                control: panel.screen.sizeSlider
                label: panel.screen.sizeSliderLabel
                text: panel.sizesHeight ? panel.caption("Height") : panel.caption("LetterSize")
            }
            ValueSlider {
                id: spaceRow
                objectName: "spaceSlider"
                control: panel.screen.spaceSlider
                label: panel.screen.spaceSliderLabel
                text: panel.caption("DateGap")
            }
            ValueSlider {
                id: spacingRow
                objectName: "characterSpacingSlider"
                control: panel.screen.characterSpacingSlider
                label: panel.screen.characterSpacingSliderLabel
                text: panel.caption("LetterSpacing")
                step: 0.5
            }
        }

        // The rows of buttons, and beside them the bar that shows where they stand when they scroll.
        Item {
            id: buttonsArea
            width: panel.buttonsWidth + (scroller.interactive ? panel.barRoom : 0)
            height: scroller.height

            Flickable {
                id: scroller
                objectName: "editPanelScroll"
                width: panel.buttonsWidth
                height: Math.min(buttons.implicitHeight, panel.rowsShown * panel.rowStep - buttons.spacing)
                contentWidth: width
                contentHeight: buttons.implicitHeight
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick

                // Where a drag, a flick or the wheel leaves the rows, they settle on the nearest whole row.
                function settle() {
                    const end = Math.max(0, contentHeight - height);
                    const row = Math.min(end, Math.round(contentY / panel.rowStep) * panel.rowStep);
                    if (Math.abs(row - contentY) > 0.5) {
                        settling.to = row;
                        settling.restart();
                    }
                }
                onMovementEnded: settle()
                onHeightChanged: settle()
                // Another line brings its own buttons, from their first row.
                Connections {
                    target: panel.screen.editor
                    function onActiveFieldChanged() {
                        settling.stop();
                        scroller.contentY = 0;
                    }
                }
                NumberAnimation {
                    id: settling
                    target: scroller
                    property: "contentY"
                    duration: 120
                    easing.type: Easing.OutQuad
                }

                // The customer sees that more rows follow.
                ScrollBar.vertical: ScrollBar {
                    parent: buttonsArea
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    width: panel.barRoom - 4
                    contentItem: Rectangle {
                        radius: width / 2
                        color: Theme.quietText
                    }
                }

                // The buttons that the selected kind of line uses.
                Flow {
                    id: buttons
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
}
