import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The inscription editor: the palette of lines and fonts down the left, the buttons for the whole inscription and
// the confirm along the top, and the stone with the inscription as it will be cut in the space that is left. Lines
// are dragged from the palette onto the stone and moved on it; a line that takes typing carries a real text input.
Item {
    id: page

    required property var screen
    readonly property var editor: screen.editor
    readonly property var drop: screen.canvas
    readonly property bool fontsShown: editor ? editor.mode === 1 : false

    function caption(key) {
        return qsTranslate("Lettora", key);
    }

    Panel {
        id: palette
        objectName: "palette"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: Theme.compact ? 196 : 260
        visible: page.screen.palette ? page.screen.palette.active : false

        Row {
            id: tabs
            x: palette.padding
            y: palette.padding
            width: palette.width - 2 * palette.padding
            spacing: Theme.gap

            Repeater {
                model: [{ key: "fieldsButton", glyph: "format_list_bulleted", text: "Lines", mode: 0 },
                        { key: "fontsButton", glyph: "font_download", text: "Fonts", mode: 1 }]
                ActionButton {
                    id: tab
                    required property var modelData
                    objectName: modelData.key
                    width: (tabs.width - tabs.spacing) / 2
                    control: page.screen[modelData.key]
                    glyph: modelData.glyph
                    text: page.caption(modelData.text)
                    showCaption: true
                    chosen: page.editor ? page.editor.mode === modelData.mode : false
                    chosenColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                    chosenInk: Theme.accent
                }
            }
        }

        Rectangle {
            id: rule
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.gap
            x: palette.padding
            width: palette.width - 2 * palette.padding
            height: 1
            color: Theme.line
        }

        Flickable {
            id: list
            objectName: "paletteList"

            property bool restoring: false

            function restore() {
                restoring = true;
                contentY = Math.max(0, Math.min(page.screen.paletteScroll.position.y, contentHeight - height));
                restoring = false;
            }

            anchors.top: rule.bottom
            anchors.topMargin: Theme.gap / 2
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: palette.padding
            clip: true
            contentHeight: entries.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds

            onContentYChanged: if (!restoring) page.screen.paletteScroll.reportPosition(Qt.point(0, contentY))
            onContentHeightChanged: restore()

            Connections {
                target: page.screen.paletteScroll
                function onPositionSet() {
                    list.restore();
                }
            }

            Column {
                id: entries
                width: list.width
                spacing: 2

                Repeater {
                    model: ChildModel { source: page.screen.paletteContent }
                    PaletteEntry {
                        required property int index
                        objectName: "entry" + index
                        width: entries.width
                        carrying: page.drop ? page.drop.dragging : false
                        chosen: page.fontsShown && picture ? Qt.colorEqual(picture.color, Theme.accent) : false
                    }
                }
            }

            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
        }
    }

    // The buttons for the whole inscription, each with its caption; where the room beside the palette is short for
    // them they wrap into a second row.
    ActionBar {
        id: actions
        objectName: "layoutActions"
        anchors.left: palette.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        maxWidth: confirmPanel.x - x - Theme.gap
        padding: Theme.gap
        Repeater {
            id: actionButtons
            model: [{ key: "alignAllLeftButton", glyph: "format_align_left", text: "Left" },
                    { key: "alignAllCenterButton", glyph: "format_align_center", text: "Centre" },
                    { key: "alignAllRightButton", glyph: "format_align_right", text: "Right" },
                    { key: "toggleAllDateLinesLayoutButton", glyph: "call_split", text: "Split dates" },
                    { key: "toggleAllDateLineSymbolsButton", glyph: "flare", text: "Symbols" },
                    { key: "syncAllFieldSizesButton", glyph: "format_size", text: "Equal sizes" },
                    { key: "toggleAllNamesCaseButton", glyph: "text_fields", text: "Capitals" },
                    { key: "capitalizeAllNamesButton", letters: "Aa", text: "Capitalised" },
                    { key: "uppercaseAllNamesButton", letters: "AA", text: "All capitals" }]
            ActionButton {
                required property var modelData
                objectName: modelData.key
                control: page.screen[modelData.key]
                glyph: modelData.glyph || ""
                letters: modelData.letters || ""
                text: page.caption(modelData.text)
            }
        }
    }

    Panel {
        id: confirmPanel
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        width: confirm.implicitWidth + 2 * padding
        // As high as a row of the captioned buttons beside it.
        height: Theme.controlSize + 12 + 2 * padding

        ActionButton {
            id: confirm
            objectName: "confirmButton"
            x: confirmPanel.padding
            y: confirmPanel.padding
            height: confirmPanel.height - 2 * confirmPanel.padding
            control: page.screen.confirmButton
            glyph: "check"
            text: page.caption("Done")
            chosen: true
            showCaption: true
            implicitWidth: doneIcon.implicitWidth + doneLabel.implicitWidth + 6 + leftPadding + rightPadding
            contentItem: Row {
                spacing: 6
                Icon {
                    id: doneIcon
                    name: confirm.glyph
                    color: confirm.ink
                    height: parent.height
                }
                Label {
                    id: doneLabel
                    text: confirm.text
                    color: confirm.ink
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.titleFontSize - 2
                    font.weight: Font.DemiBold
                }
            }
            topPadding: 0
            leftPadding: 2 * Theme.gap + 4
            rightPadding: 2 * Theme.gap + 4
        }
    }

    // What is left for the stone, beside the palette and under the buttons.
    Item {
        id: stage
        anchors.left: palette.right
        anchors.top: actions.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap

        onXChanged: canvas.reportSquare()
        onYChanged: canvas.reportSquare()

        LettoraCanvas {
            id: canvas
            objectName: "canvas"
            width: Math.min(stage.width, stage.height)
            height: width
            anchors.centerIn: parent
            editor: page.editor
            accent: Theme.accent

            onXChanged: reportSquare()
            onYChanged: reportSquare()

            Accessible.role: Accessible.Canvas
            Accessible.name: page.caption("Inscription")

            // Selects the line under the pointer, or nothing beside the lines; moving a line drags it to its place.
            MouseArea {
                id: lines

                property var line: null
                property point from
                property bool moving: false

                function at(mouse) {
                    return mapToItem(null, mouse.x, mouse.y);
                }
                function handle() {
                    return line ? line.control("LettoraFieldReorder") : null;
                }

                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => {
                    typing.focus = false;
                    const point = Qt.point(mouse.x, mouse.y);
                    const field = canvas.fieldAt(point);
                    line = canvas.lineAt(point);
                    from = point;
                    moving = false;
                    // A press beside the lines is the page's to judge, as every press is.
                    if (field)
                        field.control("LettoraSelectableField").pointerDown();
                }
                onPositionChanged: mouse => {
                    if (!handle())
                        return;
                    if (moving) {
                        handle().drag(at(mouse));
                    } else if (Math.hypot(mouse.x - from.x, mouse.y - from.y) >= Application.styleHints.startDragDistance) {
                        moving = true;
                        handle().beginDrag(at(mouse));
                    }
                }
                onReleased: mouse => {
                    if (moving && handle())
                        handle().endDrag(at(mouse));
                    line = null;
                    moving = false;
                }
                onCanceled: {
                    if (moving && handle())
                        handle().endDrag(Qt.point(-1, -1));
                    line = null;
                    moving = false;
                }
            }

            // Where a drop lands, between the lines.
            Rectangle {
                visible: page.drop ? page.drop.markerShown : false
                x: parent.width * 0.08
                width: parent.width * 0.84
                height: 4
                radius: 2
                y: (page.drop ? page.drop.markerY : 0) * canvas.scale - height / 2
                color: canvas.ink
            }

            // The selected line's text while it takes typing: caret, selection, clipboard and input methods are Qt's.
            TextEdit {
                id: typing
                objectName: "typing"

                readonly property var input: canvas.editInput
                // The input that this edit began for; the binding above is told again on every layout.
                property var started: null

                // Once the input's binding has settled, as a layout may change it more than once.
                Timer {
                    id: beginLater
                    interval: 0
                    onTriggered: typing.begin()
                }

                function begin() {
                    if (input === started)
                        return;
                    started = input;
                    if (!input)
                        return;
                    text = input.text;
                    select(input.selectionAnchor, input.caretPosition);
                    forceActiveFocus();
                    input.beginEdit();
                }
                function finish() {
                    focus = false;
                }

                visible: input !== null
                x: canvas.editRect.x
                y: canvas.editRect.y
                width: canvas.editRect.width
                height: canvas.editRect.height
                font: canvas.editFont
                color: canvas.ink
                selectionColor: Qt.rgba(0.66, 0.81, 1, 0.55)
                selectedTextColor: "#1c1c1f"
                horizontalAlignment: canvas.editAlignment
                verticalAlignment: TextEdit.AlignVCenter
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                persistentSelection: false
                Accessible.role: Accessible.EditableText
                Accessible.name: page.caption("Inscription line")

                onInputChanged: beginLater.restart()
                onTextChanged: {
                    if (!input || text === input.text)
                        return;
                    input.edit(text);
                    if (input.text !== text) {
                        const caret = input.caretPosition;
                        text = input.text;
                        cursorPosition = Math.min(caret, length);
                    }
                }
                onActiveFocusChanged: if (!activeFocus && input) input.endEdit()
                Keys.onReturnPressed: event => {
                    event.accepted = !input || !input.multiLine;
                    if (event.accepted)
                        finish();
                }
                Keys.onEnterPressed: event => {
                    event.accepted = !input || !input.multiLine;
                    if (event.accepted)
                        finish();
                }
                Keys.onEscapePressed: finish()
                // Tab leaves the line, as it leaves a field of a form; a tab character is never engraved.
                Keys.onTabPressed: finish()
                Keys.onBacktabPressed: finish()

                Connections {
                    target: typing.input
                    function onRefused(characters, reason) {
                        refusal.text = page.caption(reason === 1 ? "Cannot be cut in this font: %1"
                                                                 : "Does not belong here: %1").arg(characters);
                        refusalBubble.shown = true;
                        refusalShown.restart();
                    }
                }
            }

            // What typing or a paste left out of the line, for a few seconds beside it: under it, or over it where the
            // edit panel stands under the line.
            Rectangle {
                id: refusalBubble

                property bool shown: false
                readonly property bool panelUnder: page.screen.editPanel ? !page.screen.editPanel.showsAbove : false

                visible: shown && typing.visible
                x: Math.max(0, Math.min(typing.x + (typing.width - width) / 2, parent.width - width))
                y: panelUnder ? Math.max(0, typing.y - height - Theme.gap)
                              : Math.min(typing.y + typing.height + Theme.gap, parent.height - height)
                width: Math.min(refusal.implicitWidth + 2 * Theme.margin, parent.width)
                height: refusal.implicitHeight + Theme.gap * 2
                radius: Theme.radius
                color: Theme.error

                Text {
                    id: refusal
                    objectName: "refusal"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, refusalBubble.parent.width - 2 * Theme.margin)
                    elide: Text.ElideNone
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: Theme.lightText
                    textFormat: Text.PlainText
                }
                Timer {
                    id: refusalShown
                    interval: 4000
                    onTriggered: refusalBubble.shown = false
                }
            }
        }
    }

    // For the maker's developers, with the company's debug settings.
    Panel {
        id: developer
        objectName: "lettoraDeveloper"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        visible: page.screen.lettoraDeveloper ? page.screen.lettoraDeveloper.active : false
        width: developerRow.implicitWidth + 2 * padding
        height: developerRow.implicitHeight + 2 * padding

        Row {
            id: developerRow
            x: developer.padding
            y: developer.padding
            spacing: Theme.gap

            Repeater {
                model: [{ key: "loadSnapshotButton", glyph: "file_download", text: "Load snapshot" },
                        { key: "saveSnapshotButton", glyph: "file_upload", text: "Save snapshot" },
                        { key: "showFieldsButton", glyph: "list", text: "Log fields" },
                        { key: "saveBaseMapButton", glyph: "image", text: "Base map to desktop" }]
                ActionButton {
                    required property var modelData
                    objectName: modelData.key
                    control: page.screen[modelData.key]
                    glyph: modelData.glyph
                    text: modelData.text
                    showCaption: false
                }
            }
        }
    }

    // While the panel beside the selected line stands over the palette, the palette rests behind a veil, so that
    // nothing of it shows or is pressed half under the panel.
    Rectangle {
        objectName: "paletteVeil"
        x: palette.x
        y: palette.y
        width: palette.width
        height: palette.height
        radius: palette.radius
        visible: editPanel.inSight && editPanel.overPalette
        color: Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 0.85)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    // The floating panel beside the selected line, below the bars along the top.
    Item {
        id: panelRoom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: parent.top
        anchors.topMargin: Math.max(actions.y + actions.height, confirmPanel.y + confirmPanel.height)

        LettoraEditPanel {
            id: editPanel
            screen: page.screen
            canvasRect: Qt.rect(stage.x + canvas.x, stage.y + canvas.y - panelRoom.y, canvas.width, canvas.height)
            overPalette: palette.visible && x + panelRoom.x < palette.x + palette.width
        }
    }

    // The ghost of what is carried, under the pointer.
    Item {
        id: ghost
        visible: page.drop ? page.drop.dragging : false
        x: (page.drop ? page.drop.ghostPosition.x : 0) - width / 2
        y: (page.drop ? page.drop.ghostPosition.y : 0) - height / 2
        width: 56
        height: 56
        opacity: 0.65

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.panel
            border.color: Theme.accent
            border.width: 2
        }
        Image {
            anchors.fill: parent
            anchors.margins: 8
            source: page.drop ? page.drop.ghostSource : ""
            fillMode: Image.PreserveAspectFit
            visible: String(source) !== ""
        }
        Icon {
            anchors.centerIn: parent
            visible: !page.drop || page.drop.ghostSource.toString() === ""
            name: "drag_handle"
            color: Theme.accent
        }
    }

    // Sees every press before the controls do and lets it through to them, telling the editor what lies under it: a
    // press beside the chosen line and its panel lets go of the line.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: mouse => {
            mouse.accepted = false;
            if (!page.editor)
                return;
            const inPanel = editPanel.mapFromItem(page, mouse.x, mouse.y);
            const onLines = lines.mapFromItem(page, mouse.x, mouse.y);
            const inList = entries.mapFromItem(page, mouse.x, mouse.y);
            const entry = palette.visible && list.contains(list.mapFromItem(page, mouse.x, mouse.y))
                    ? entries.childAt(inList.x, inList.y) : null;
            const overPanel = editPanel.inSight && editPanel.contains(inPanel);
            const overField = lines.contains(onLines) && canvas.fieldAt(onLines) !== null;
            // The line being typed in keeps what was typed before it is let go.
            if (!overPanel && !overField)
                typing.finish();
            page.editor.pointerPressed(overPanel, overField, entry ? entry.object : null);
        }
    }

    // The cover over scene changes; the scene fades it.
    Rectangle {
        id: overlay
        objectName: "overlay"
        readonly property var fader: page.screen.overlay
        anchors.fill: parent
        color: Theme.background
        opacity: fader ? fader.alpha : 0
        visible: opacity > 0 || (fader ? fader.blocksRaycasts : false)

        // The progress of an inscription that is rendered again, as a reopened design brings it.
        Column {
            anchors.centerIn: parent
            spacing: Theme.margin
            visible: page.screen.progressText ? page.screen.progressText.shown : false

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                implicitWidth: Theme.controlSize
                implicitHeight: Theme.controlSize
            }
            Label {
                objectName: "progressText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.screen.progressText ? page.screen.progressText.text : ""
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.titleFontSize
                Accessible.role: Accessible.StatusBar
                Accessible.name: text
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: overlay.fader ? overlay.fader.blocksRaycasts : false
            visible: enabled
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }
}
