import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The AR screen: the way back and the reset at the top left, putting down, lifting, the height and the photo down
// the right, the instruction at the bottom while nothing stands on the floor, all over the full-window view.
Item {
    id: page

    required property var screen
    readonly property bool simulated: screen.room !== undefined

    function caption(key) {
        return qsTranslate("AR", key);
    }

    function shown(object) {
        return object ? object.active : false;
    }

    Panel {
        id: actions
        objectName: "arActions"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.margin
        width: actionRow.implicitWidth + 2 * padding
        height: actionRow.implicitHeight + 2 * padding
        visible: page.shown(page.screen.actionsPanel)

        Row {
            id: actionRow
            x: parent.padding
            y: parent.padding
            spacing: Theme.gap

            ActionButton {
                objectName: "arBack"
                control: page.screen.backButton
                glyph: "arrow_back"
                text: page.caption("Back")
            }
            ActionButton {
                objectName: "arReset"
                control: page.screen.resetButton
                glyph: "restart_alt"
                text: page.caption("Reset")
            }
        }
    }

    // A desktop says plainly that it shows a room of its own, and how to look around in it.
    Panel {
        objectName: "simulatedRoom"
        visible: page.simulated && page.shown(page.screen.actionsPanel)
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.left: actions.right
        anchors.leftMargin: Theme.gap
        anchors.right: placing.left
        anchors.rightMargin: Theme.gap
        height: Math.max(actions.height, roomText.implicitHeight + 2 * padding)

        Column {
            id: roomText
            anchors.verticalCenter: parent.verticalCenter
            x: parent.padding + Theme.gap
            width: parent.width - 2 * x
            spacing: 2

            Label {
                width: parent.width
                text: page.caption("Simulated")
                font.bold: true
                color: Theme.text
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
            Label {
                width: parent.width
                visible: !Theme.compact
                text: page.caption("SimulatedHelp")
                font.pixelSize: Theme.smallFontSize
                color: Theme.quietText
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
        }
    }

    Panel {
        id: placing
        objectName: "arPlacing"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        width: placingColumn.implicitWidth + 2 * padding
        height: placingColumn.implicitHeight + 2 * padding
        visible: page.shown(page.screen.placingPanel)

        Column {
            id: placingColumn
            x: parent.padding
            y: parent.padding
            width: Math.max(placeButton.implicitWidth, liftButton.implicitWidth, photoButton.implicitWidth)
            spacing: Theme.gap

            ActionButton {
                id: placeButton
                objectName: "arPlace"
                control: page.screen.placeButton
                glyph: "vertical_align_bottom"
                text: page.caption("Place")
                width: placingColumn.width
            }
            ActionButton {
                id: liftButton
                objectName: "arLift"
                control: page.screen.liftButton
                glyph: "vertical_align_top"
                text: page.caption("Lift")
                width: placingColumn.width
            }
            ActionButton {
                id: photoButton
                objectName: "arPhoto"
                control: page.screen.photoButton
                glyph: "photo_camera"
                text: page.caption("Photo")
                width: placingColumn.width
            }

            // The height, while the design stands on the floor.
            Item {
                visible: page.screen.heightSlider.interactable
                width: placingColumn.width
                height: Math.min(Theme.compact ? 150 : 220, page.height - placing.y - 4 * Theme.controlSize - 40)

                Slider {
                    id: slider
                    objectName: "arHeight"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // As wide as a finger, though its track is narrow.
                    width: Theme.controlSize
                    height: parent.height
                    orientation: Qt.Vertical
                    from: page.screen.heightSlider.minValue
                    to: page.screen.heightSlider.maxValue
                    value: page.screen.heightSlider.value
                    enabled: page.screen.heightSlider.interactable
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: page.caption("Height")
                    HoverTip {
                        wanted: slider.hovered || slider.pressed
                        text: page.caption("Height")
                    }

                    onMoved: page.screen.heightSlider.move(slider.value)

                    background: Rectangle {
                        x: slider.leftPadding + slider.availableWidth / 2 - width / 2
                        y: slider.topPadding
                        width: 6
                        height: slider.availableHeight
                        radius: 3
                        color: Theme.line

                        Rectangle {
                            y: slider.visualPosition * parent.height
                            width: parent.width
                            height: parent.height - y
                            radius: parent.radius
                            color: Theme.accent
                        }
                    }
                    handle: Rectangle {
                        x: slider.leftPadding + slider.availableWidth / 2 - width / 2
                        y: slider.topPadding + slider.visualPosition * (slider.availableHeight - height)
                        width: 32
                        height: 32
                        radius: 16
                        color: slider.pressed ? Theme.pressed : Theme.panel
                        border.color: slider.visualFocus ? Theme.focus : Theme.accent
                        border.width: slider.visualFocus ? Theme.focusWidth : 2
                    }
                }
            }
        }
    }

    Panel {
        objectName: "arInfo"
        visible: page.shown(page.screen.infoText)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin * 2
        width: Math.min(infoLabel.implicitWidth + 6 * Theme.gap, page.width - 2 * placing.width - 4 * Theme.margin)
        height: infoLabel.implicitHeight + 4 * Theme.gap

        Label {
            id: infoLabel
            anchors.centerIn: parent
            width: parent.width - 6 * Theme.gap
            text: page.caption("Instruction")
            color: Theme.text
            font.pixelSize: Theme.titleFontSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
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
