import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The signed-in customer's saved designs: a row for each, its picture beside its name and the time it was saved,
// with a bin to delete it. A press on a row opens the design. The cover over the list carries the panel's messages:
// the question before a delete, a design that is opening, and what went wrong.
Panel {
    id: panel
    objectName: "savedDesignsPanel"

    required property var screen
    readonly property var overlay: screen.savedDesignsOverlay
    readonly property bool covered: overlay ? overlay.active : false
    readonly property var messageLine: screen.savedDesignsMessage
    readonly property string messageText: messageLine && messageLine.shown ? messageLine.text : ""
    readonly property bool asking: screen.savedDesignsConfirm ? screen.savedDesignsConfirm.shown : false
    readonly property bool offeringSignIn: screen.savedDesignsBack ? screen.savedDesignsBack.shown : false

    visible: screen.savedDesignsPanel ? screen.savedDesignsPanel.active : false

    function text(key, english) {
        const found = qsTranslate("Menu", key);
        return found === key ? english : found;
    }

    component PanelButton: ControlButton {
        id: wide
        property color restFace: Theme.well
        implicitWidth: Math.max(Theme.controlSize * 2, label.implicitWidth + 2 * Theme.margin)
        restColor: restFace
        contentItem: Label {
            id: label
            text: wide.text
            color: wide.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            opacity: wide.enabled ? 1 : Theme.disabledOpacity
        }
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        height: Theme.controlSize

        Label {
            anchors.left: parent.left
            anchors.right: close.left
            anchors.verticalCenter: parent.verticalCenter
            text: panel.text("Menu_SavedDesignsTitle", "Saved designs")
            color: Theme.text
            font.pixelSize: Theme.titleFontSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
        }
        ActionButton {
            id: close
            objectName: "savedDesignsClose"
            anchors.right: parent.right
            control: panel.screen.savedDesignsClose
            glyph: "close"
            text: panel.text("Menu_SavedDesignsClose", "Close")
            showCaption: false
        }
    }

    ListView {
        id: list
        objectName: "savedDesignsList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        spacing: Theme.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: !panel.covered
        model: ChildModel { source: panel.screen.savedDesignsContent }
        ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        delegate: Item {
            id: row
            required property var object
            required property int index
            readonly property var bin: object ? object.child("Delete") : null
            readonly property var binControl: bin ? bin.control("Button") : null
            readonly property var picture: object ? object.child("Thumbnail") : null
            readonly property var pictureImage: picture ? picture.control("Image") : null
            width: ListView.view.width - (list.ScrollBar.vertical.visible ? 12 : 0)
            height: Math.max(open.implicitHeight, binButton.implicitHeight, Theme.controlSize)

            ControlButton {
                id: open
                objectName: "savedDesign" + row.index
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: binButton.left
                anchors.rightMargin: Theme.gap
                control: row.object ? row.object.control("Button") : null
                text: name.text
                chosen: false
                visible: true
                padding: Theme.compact ? 4 : 6
                implicitHeight: frame.height + 2 * padding
                restColor: Theme.panel

                background: Rectangle {
                    radius: Theme.radius
                    color: open.pressed ? Theme.pressed : open.hovered ? Theme.well : Theme.panel
                    border.color: open.hovered ? Theme.accent : Theme.line
                    border.width: 1
                    Rectangle {
                        visible: open.visualFocus
                        anchors.fill: parent
                        anchors.margins: -Theme.focusWidth - 1
                        radius: parent.radius + Theme.focusWidth
                        color: "transparent"
                        border.color: Theme.focus
                        border.width: Theme.focusWidth
                    }
                }

                contentItem: Item {
                    Rectangle {
                        id: frame
                        width: Theme.compact ? 84 : 144
                        height: width * 2 / 3
                        anchors.verticalCenter: parent.verticalCenter
                        radius: Theme.radius - 4
                        color: Theme.well
                        clip: true

                        Image {
                            id: thumbnail
                            anchors.fill: parent
                            source: row.pictureImage && row.pictureImage.shown ? row.pictureImage.source : ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            smooth: true
                            mipmap: true
                            Accessible.ignored: true
                        }
                        Icon {
                            anchors.centerIn: parent
                            visible: thumbnail.status !== Image.Ready
                            name: "image"
                            color: Theme.quietText
                        }
                    }
                    Column {
                        anchors.left: frame.right
                        anchors.leftMargin: Theme.margin
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Label {
                            id: name
                            width: parent.width
                            text: row.object && row.object.child("Name") ? row.object.child("Name").control("Label").text : ""
                            color: Theme.text
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                        Label {
                            width: parent.width
                            text: row.object && row.object.child("Date") ? row.object.child("Date").control("Label").text : ""
                            color: Theme.quietText
                            font.pixelSize: Theme.smallFontSize
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                    }
                }
            }

            // The bin beside the row, with its caption, marked while its delete is being asked.
            ActionButton {
                id: binButton
                objectName: "savedDesignDelete" + row.index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                control: row.binControl
                glyph: "delete"
                text: panel.text("Menu_SavedDesignsDelete", "Delete design")
                fixedWidth: Theme.compact ? 72 : 84
                chosen: control ? !Qt.colorEqual(control.color, "#ffffff") && !hovered && !pressed : false
            }
        }
    }

    Label {
        objectName: "savedDesignsEmpty"
        anchors.centerIn: list
        width: list.width - 2 * Theme.margin
        visible: list.count === 0 && !panel.covered
        text: panel.text("Menu_SavedDesignsEmpty", "No saved designs yet. A design saved on the 3D screen appears here.")
        color: Theme.quietText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    // The cover with the panel's message; it fades to opaque while a design opens.
    Rectangle {
        id: cover
        objectName: "savedDesignsOverlay"
        // The scene fades its image in before a design opens; a message alone leaves the list showing through.
        readonly property var image: panel.overlay ? panel.overlay.control("Image") : null
        anchors.fill: parent
        radius: panel.radius
        visible: panel.covered
        color: Theme.panel
        opacity: 0.55 + 0.45 * (image ? image.color.a : 0)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        objectName: "savedDesignsMessageCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 400)
        height: messageColumn.implicitHeight + 2 * Theme.margin
        visible: panel.covered && (panel.messageText !== "" || panel.offeringSignIn)
        radius: Theme.radius
        color: Theme.well
        border.color: panel.asking || panel.offeringSignIn ? Theme.error : Theme.line

        Column {
            id: messageColumn
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap + 4

            Label {
                objectName: "savedDesignsMessage"
                width: parent.width
                visible: text !== ""
                text: panel.messageText
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Accessible.role: Accessible.StatusBar
                Accessible.name: text
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: panel.screen.savedDesigns ? panel.screen.savedDesigns.loadingDesign : false
                running: visible
                implicitWidth: Theme.controlSize
                implicitHeight: Theme.controlSize
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                visible: panel.asking
                PanelButton {
                    id: confirm
                    objectName: "savedDesignsConfirm"
                    control: panel.screen.savedDesignsConfirm
                    text: panel.text("Menu_SavedDesignsConfirmDelete", "Delete")
                    restFace: Theme.panel
                }
                PanelButton {
                    objectName: "savedDesignsCancel"
                    control: panel.screen.savedDesignsCancel
                    text: panel.text("Menu_SavedDesignsKeep", "Keep it")
                    restFace: Theme.panel
                }
            }
            PanelButton {
                id: back
                objectName: "savedDesignsBack"
                anchors.horizontalCenter: parent.horizontalCenter
                control: panel.screen.savedDesignsBack
                text: panel.text("Menu_BackToSignIn", "Back to sign-in")
                restFace: Theme.panel
            }
        }
    }
}
