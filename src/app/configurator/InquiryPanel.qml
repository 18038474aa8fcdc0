import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The inquiry: a calm card over a dimmed screen with the contact form, the recipient and Send, and the card that
// says whether the design went out. The scene holds every text and decides; this only shows it.
Item {
    id: root

    required property var screen
    readonly property var backdrop: screen.inquiry ? screen.inquiry.control("Image") : null
    readonly property bool formShown: screen.inquiryForm ? screen.inquiryForm.active : false
    readonly property bool sentShown: screen.inquirySent ? screen.inquirySent.active : false
    readonly property bool notSentShown: screen.inquiryNotSent ? screen.inquiryNotSent.active : false
    readonly property var sendButton: screen.inquirySend
    readonly property bool sending: sendButton ? !sendButton.interactable : false
    readonly property bool sideBySide: width > height && height < 560

    function caption(key) {
        return qsTranslate("Configurator", key);
    }

    anchors.fill: parent
    visible: (backdrop ? backdrop.shown : false) || formShown

    // Nothing behind the card can be operated while it is open.
    Rectangle {
        anchors.fill: parent
        color: "#66302418"
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    Panel {
        id: card
        objectName: "inquiryCard"
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.margin, root.sideBySide ? 820 : 560)
        height: Math.min(root.height - 2 * Theme.margin, body.implicitHeight + 2 * padding)
        padding: root.sideBySide ? Theme.margin + 6 : 24
        visible: root.formShown

        Flickable {
            anchors.fill: parent
            anchors.margins: card.padding
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                width: parent.width
                spacing: root.sideBySide ? Theme.gap : 14

                Label {
                    text: root.caption("InquiryTitle")
                    color: Theme.text
                    font.pixelSize: Theme.titleFontSize
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                }

                Grid {
                    id: fields
                    width: parent.width
                    columns: root.sideBySide ? 2 : 1
                    columnSpacing: Theme.margin
                    rowSpacing: root.sideBySide ? Theme.gap : 12
                    readonly property real cell: (width - (columns - 1) * columnSpacing) / columns

                    FormField {
                        objectName: "inquiryName"
                        width: fields.cell
                        control: root.screen.inquiryName
                        caption: root.caption("InquiryName")
                        keyboardFromScene: true
                    }
                    FormField {
                        id: phone
                        objectName: "inquiryPhone"
                        width: fields.cell
                        control: root.screen.inquiryPhone
                        caption: root.caption("InquiryPhone")
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                        keyboardFromScene: true
                    }
                    FormField {
                        id: email
                        objectName: "inquiryEmail"
                        width: fields.cell
                        control: root.screen.inquiryEmail
                        caption: root.caption("InquiryEmail")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        keyboardFromScene: true
                    }
                    Column {
                        width: fields.cell
                        spacing: 4
                        Label {
                            text: root.caption("InquiryRecipient")
                            color: Theme.text
                            font.pixelSize: Theme.smallFontSize
                            font.weight: Font.DemiBold
                            textFormat: Text.PlainText
                        }
                        ComboBox {
                            id: recipient
                            objectName: "inquiryRecipient"
                            readonly property var control: root.screen.inquiryRecipient
                            width: parent.width
                            height: Theme.controlSize
                            model: control ? control.options : []
                            currentIndex: control ? control.value : 0
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSize
                            Accessible.name: root.caption("InquiryRecipient")
                            onActivated: index => control.choose(index)
                            // The scene leads the keyboard of the form, as for the fields.
                            readonly property bool sceneSelected: control ? control.selected : false
                            onActiveFocusChanged: if (activeFocus && control) control.tookKeyboard()
                            onSceneSelectedChanged: if (sceneSelected && !activeFocus) forceActiveFocus(Qt.TabFocusReason)
                            Keys.onTabPressed: event => event.accepted = true
                            Keys.onBacktabPressed: event => event.accepted = true
                            background: Rectangle {
                                radius: Theme.radius
                                color: "#ffffff"
                                border.color: recipient.activeFocus ? Theme.focus : Theme.line
                                border.width: recipient.activeFocus ? 2 : 1
                            }
                        }
                    }
                }

                FormField {
                    id: note
                    objectName: "inquiryNote"
                    width: parent.width
                    control: root.screen.inquiryNote
                    caption: root.caption("InquiryNote")
                    keyboardFromScene: true
                }

                Label {
                    objectName: "inquiryMessage"
                    readonly property var info: root.screen.inquiryInfo
                    width: parent.width
                    visible: text !== ""
                    text: root.sending ? root.caption("InquirySending") : (info ? info.text : "")
                    color: root.sending ? Theme.quietText : Theme.error
                    font.pixelSize: Theme.fontSize
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }

                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap

                    ControlButton {
                        id: cancelAction
                        objectName: "inquiryCancel"
                        keyboardFromScene: true
                        control: root.screen.inquiryCancel
                        text: root.caption("InquiryCancel")
                        implicitWidth: Math.max(120, cancelText.implicitWidth + 32)
                        restColor: Theme.well
                        enabled: control ? control.interactable && !root.sending : false
                        contentItem: Label {
                            id: cancelText
                            text: cancelAction.text
                            color: Theme.text
                            font.pixelSize: Theme.fontSize
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                        }
                    }
                    ControlButton {
                        id: sendAction
                        objectName: "inquirySend"
                        keyboardFromScene: true
                        control: root.screen.inquirySend
                        text: root.caption("InquirySend")
                        implicitWidth: Math.max(140, sendText.implicitWidth + 40)
                        restColor: Theme.accent
                        chosenColor: Theme.accent
                        contentItem: Label {
                            id: sendText
                            text: sendAction.text
                            color: Theme.textOn(Theme.accent)
                            font.pixelSize: Theme.fontSize
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        // The result lies over the form until the form closes.
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: Theme.panel
            visible: root.sentShown || root.notSentShown

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * card.padding
                spacing: 12
                Icon {
                    name: root.sentShown ? "mark_email_read" : "error_outline"
                    color: root.sentShown ? Theme.accent : Theme.error
                    width: parent.width
                    height: 48
                    font.pixelSize: 48
                }
                Label {
                    objectName: root.sentShown ? "inquirySentMessage" : "inquiryNotSentMessage"
                    width: parent.width
                    text: root.caption(root.sentShown ? "InquirySent" : "InquiryNotSent")
                    color: Theme.text
                    font.pixelSize: Theme.titleFontSize
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
