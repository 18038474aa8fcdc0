import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The settings of the menu: the language, the narrow paving, the account and, for developers, the backend channel
// and the session's views. The footer links to the maker's privacy policy and website.
Panel {
    id: panel
    objectName: "settingsPanel"

    required property var screen
    readonly property var confirmation: screen.deleteConfirmation
    readonly property bool confirming: confirmation ? confirmation.active : false

    visible: screen.settingsPanel ? screen.settingsPanel.active : false

    function text(key, english) {
        const found = qsTranslate("Settings", key);
        return found === key ? english : found;
    }

    // A caption beside an on/off switch.
    component SwitchRow: Item {
        id: row
        required property var control
        property alias caption: captionLabel.text
        width: parent.width
        height: Math.max(Theme.controlSize, captionLabel.implicitHeight)
        Label {
            id: captionLabel
            anchors.left: parent.left
            anchors.right: box.left
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        ToggleButton {
            id: box
            objectName: row.objectName + "Switch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            control: row.control
            glyph: row.control && row.control.on ? "toggle_on" : "toggle_off"
            text: captionLabel.text
            showCaption: false
        }
    }

    component Choice: ComboBox {
        id: combo
        required property var dropdown
        width: parent.width
        implicitHeight: Theme.controlSize
        model: dropdown ? dropdown.options : []
        currentIndex: dropdown ? dropdown.value : 0
        enabled: dropdown ? dropdown.interactable : false
        font.pixelSize: Theme.fontSize
        onActivated: index => dropdown.choose(index)
        background: Rectangle {
            radius: Theme.radius
            color: combo.pressed ? Theme.pressed : Theme.well
            border.color: combo.visualFocus ? Theme.focus : Theme.line
            border.width: combo.visualFocus ? Theme.focusWidth : 1
            opacity: combo.enabled ? 1 : Theme.disabledOpacity
        }
    }

    component WideButton: ControlButton {
        id: wide
        property color restFace: Theme.well
        width: parent.width
        restColor: restFace
        contentItem: Label {
            text: wide.text
            color: wide.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            opacity: wide.enabled ? 1 : Theme.disabledOpacity
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: parent.width
            spacing: Theme.gap + 4

            Item {
                width: parent.width
                height: Theme.controlSize
                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.text("Settings_Title", "Settings")
                    color: Theme.text
                    font.pixelSize: Theme.titleFontSize
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                }
                ActionButton {
                    objectName: "settingsClose"
                    anchors.right: parent.right
                    control: panel.screen.settingsClose
                    glyph: "close"
                    text: panel.text("Settings_Close", "Close")
                    showCaption: false
                }
            }

            Column {
                width: parent.width
                spacing: Theme.gap
                visible: panel.screen.accountItems ? panel.screen.accountItems.active : false

                SwitchRow {
                    objectName: "automaticLanguage"
                    control: panel.screen.automaticLanguage
                    caption: panel.text("Settings_AutomaticLanguage", "Language of the company")
                }
                Choice {
                    objectName: "languageChoice"
                    dropdown: panel.screen.languageDropdown
                    Accessible.name: panel.text("Settings_Language", "Language")
                }
            }

            SwitchRow {
                objectName: "narrowPaving"
                control: panel.screen.narrowPaving
                caption: panel.text("Settings_NarrowPaving", "Narrow paving")
            }

            Column {
                width: parent.width
                spacing: Theme.gap
                visible: panel.screen.accountItems ? panel.screen.accountItems.active : false

                WideButton {
                    objectName: "logout"
                    control: panel.screen.logoutButton
                    text: panel.text("Settings_SignOut", "Sign out")
                }
                WideButton {
                    objectName: "deleteAccount"
                    control: panel.screen.deleteAccount
                    text: panel.text("Settings_DeleteAccount", "Delete account")
                    enabled: control ? control.interactable && !panel.confirming : false
                }
            }

            // The confirmation of the deletion, and what became of it.
            Rectangle {
                objectName: "deleteConfirmation"
                width: parent.width
                height: confirmColumn.implicitHeight + 2 * Theme.margin
                visible: panel.confirming
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.error

                Column {
                    id: confirmColumn
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.gap
                    Label {
                        objectName: "deleteMessage"
                        width: parent.width
                        text: panel.screen.deleteMessage ? panel.screen.deleteMessage.text : ""
                        color: Theme.text
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StatusBar
                        Accessible.name: text
                    }
                    Row {
                        spacing: Theme.gap
                        width: parent.width
                        WideButton {
                            objectName: "deleteConfirm"
                            width: (parent.width - Theme.gap) / 2
                            control: panel.screen.deleteConfirm
                            text: panel.text("Settings_DeleteConfirm", "Delete")
                            restFace: Theme.panel
                        }
                        WideButton {
                            objectName: "deleteCancel"
                            width: (parent.width - Theme.gap) / 2
                            control: panel.screen.deleteCancel
                            text: panel.text("Settings_DeleteCancel", "Keep account")
                            restFace: Theme.panel
                        }
                    }
                }
            }

            Column {
                objectName: "developer"
                width: parent.width
                spacing: Theme.gap
                visible: panel.screen.developer ? panel.screen.developer.active : false

                Label {
                    text: panel.text("Settings_Developer", "Backend channel")
                    color: Theme.quietText
                    textFormat: Text.PlainText
                }
                Choice {
                    objectName: "channelChoice"
                    dropdown: panel.screen.channelDropdown
                }
                // Each with its words, wrapping within the panel.
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    ActionButton {
                        objectName: "debugSession"
                        control: panel.screen.debugButton
                        glyph: "refresh"
                        text: "Session"
                        fixedWidth: 132
                    }
                    ActionButton {
                        objectName: "debugPicks"
                        control: panel.screen.picksButton
                        glyph: "list"
                        text: "Log picks"
                        fixedWidth: 132
                    }
                    ActionButton {
                        objectName: "debugAccess"
                        control: panel.screen.accessButton
                        glyph: "sync"
                        text: "Reload access"
                        fixedWidth: 132
                    }
                    ActionButton {
                        objectName: "debugProbe"
                        control: panel.screen.probeButton
                        glyph: "format_list_bulleted"
                        text: "Test picks"
                        fixedWidth: 132
                    }
                    ActionButton {
                        objectName: "debugSavedGraves"
                        control: panel.screen.debugSavedGraves
                        glyph: "folder_open"
                        text: "Log saved designs"
                        fixedWidth: 132
                    }
                    ActionButton {
                        objectName: "debugSavedGraveDetail"
                        control: panel.screen.debugSavedGraveDetail
                        glyph: "description"
                        text: "Log the design of the id below"
                        fixedWidth: 132
                    }
                    ActionButton {
                        objectName: "debugSavedGraveOpen"
                        control: panel.screen.debugSavedGraveOpen
                        glyph: "launch"
                        text: "Open the design of the id below"
                        fixedWidth: 132
                    }
                }
                FormField {
                    objectName: "debugSavedGraveId"
                    width: parent.width
                    control: panel.screen.debugSavedGraveId
                    caption: "Saved design id"
                }
                Label {
                    width: parent.width
                    text: panel.screen.debugOutput ? panel.screen.debugOutput.text : ""
                    visible: text !== ""
                    color: Theme.quietText
                    font.pixelSize: Theme.smallFontSize
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }

            // The links and the version; a press on the version, and only there, counts towards the developer section.
            Flow {
                width: parent.width

                Label {
                    objectName: "links"
                    width: Math.min(implicitWidth, parent.width)
                    text: panel.screen.settingsLinks ? panel.screen.settingsLinks.shownLinks : ""
                    color: Theme.quietText
                    linkColor: Theme.accent
                    font.pixelSize: Theme.smallFontSize
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    onLinkActivated: link => panel.screen.settingsLinks.openLink(link)
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
                Label {
                    objectName: "footerVersion"
                    text: panel.screen.settingsLinks ? panel.screen.settingsLinks.shownVersion : ""
                    visible: text !== ""
                    color: Theme.quietText
                    font.pixelSize: Theme.smallFontSize
                    textFormat: Text.PlainText
                    TapHandler {
                        onTapped: panel.screen.versionButton.control("Button").click()
                    }
                }
            }
        }
    }
}
