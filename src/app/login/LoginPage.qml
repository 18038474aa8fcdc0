import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The sign-in screen: the company's logo and name over one calm card with the e-mail form and the Google and Apple
// buttons, and the one status line under them. On a phone held sideways the form and the two buttons stand side by
// side, so that nothing needs scrolling.
Item {
    id: page

    required property var screen
    readonly property bool sideBySide: width > height && height < 560
    readonly property int cardPadding: sideBySide ? Theme.margin + 8 : 28
    readonly property var logo: screen.logo
    // A sign-in runs while its buttons are held.
    readonly property var emailButton: screen.emailSignIn ? screen.emailSignIn.control("Button") : null
    readonly property bool working: emailButton ? !emailButton.interactable : false

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Panel {
        id: card
        objectName: "loginCard"
        anchors.centerIn: parent
        width: Math.min(page.width - 2 * Theme.margin, page.sideBySide ? 800 : 480)
        height: body.implicitHeight + 2 * page.cardPadding
        visible: page.screen.form ? page.screen.form.active : false

        Column {
            id: body
            x: page.cardPadding
            y: page.cardPadding
            width: card.width - 2 * page.cardPadding
            spacing: page.sideBySide ? Theme.gap + 4 : 20

            // The company, as its customers know it.
            Row {
                spacing: Theme.gap + 8
                Image {
                    id: logoImage
                    width: page.sideBySide ? 44 : 64
                    height: width
                    source: page.logo ? page.logo.source : ""
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    Accessible.ignored: true
                }
                Column {
                    anchors.verticalCenter: logoImage.verticalCenter
                    spacing: 2
                    Label {
                        text: page.screen.companyName ? page.screen.companyName.text : ""
                        color: Theme.text
                        font.pixelSize: Theme.titleFontSize + (page.sideBySide ? 0 : 4)
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                    Label {
                        text: "Sign in to design a monument"
                        color: Theme.quietText
                        font.pixelSize: Theme.fontSize
                        textFormat: Text.PlainText
                    }
                }
            }

            Grid {
                id: choices
                columns: page.sideBySide ? 3 : 1
                columnSpacing: page.sideBySide ? 20 : 0
                rowSpacing: page.sideBySide ? 0 : 18
                // The upright divider between the columns; across the card the divider is as wide as the card, and
                // neither width follows the other, so that a turn of the phone resizes them in one pass.
                readonly property real dividerWidth: orLabel.implicitWidth + 8
                readonly property real columnWidth: page.sideBySide
                                                    ? (body.width - 2 * columnSpacing - dividerWidth) * 0.55
                                                    : body.width

                // E-mail and password.
                Column {
                    id: form
                    width: choices.columnWidth
                    spacing: page.sideBySide ? Theme.gap : 12

                    FormField {
                        id: email
                        objectName: "emailField"
                        width: parent.width
                        control: page.screen.emailInput
                        caption: "E-mail"
                        placeholder: "name@example.com"
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        keyboardFromScene: true
                    }

                    FormField {
                        id: password
                        objectName: "passwordField"
                        width: parent.width
                        control: page.screen.passwordInput
                        caption: "Password"
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                        trailingRoom: eye.width
                        keyboardFromScene: true

                        // Shows or masks the password; the scene keeps the caret where it was.
                        ControlButton {
                            id: eye
                            objectName: "passwordToggle"
                            readonly property var hiddenMark: page.screen.passwordHiddenMark
                            readonly property bool hidden: hiddenMark ? hiddenMark.active : true
                            parent: password.input
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.rightMargin: 2
                            // The eye with its word, as a tablet shows no tooltips.
                            width: eyeRow.implicitWidth + 2 * Theme.gap
                            height: Math.max(Theme.controlSize - 4, 48)
                            control: page.screen.passwordToggle
                            // A click leaves the keyboard with the password.
                            focusPolicy: Qt.TabFocus
                            keyboardFromScene: true
                            text: hidden ? "Show password" : "Hide password"
                            contentItem: Row {
                                id: eyeRow
                                spacing: 4
                                leftPadding: Theme.gap
                                Icon {
                                    name: eye.hidden ? "visibility" : "visibility_off"
                                    color: Theme.quietText
                                    height: eye.availableHeight
                                }
                                Label {
                                    text: eye.hidden ? "Show" : "Hide"
                                    color: Theme.quietText
                                    height: eye.availableHeight
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: Theme.smallFontSize
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }

                    SignInButton {
                        id: emailSignIn
                        objectName: "emailSignIn"
                        width: parent.width
                        object: page.screen.emailSignIn
                        keyboardFromScene: true
                    }
                }

                // "or", across the card or down between the columns.
                Item {
                    id: divider
                    width: page.sideBySide ? choices.dividerWidth : body.width
                    height: page.sideBySide ? form.height : orLabel.implicitHeight

                    Rectangle {
                        anchors.centerIn: parent
                        width: page.sideBySide ? 1 : parent.width
                        height: page.sideBySide ? parent.height : 1
                        color: Theme.line
                    }
                    Label {
                        id: orLabel
                        anchors.centerIn: parent
                        text: "or"
                        color: Theme.quietText
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 4
                        bottomPadding: 4
                        textFormat: Text.PlainText
                        background: Rectangle { color: Theme.panel }
                    }
                }

                // The accounts of Google and Apple.
                Column {
                    width: page.sideBySide ? body.width - choices.columnWidth - choices.dividerWidth
                                             - 2 * choices.columnSpacing
                                           : body.width
                    height: page.sideBySide ? form.height : implicitHeight
                    spacing: 12

                    Item {
                        visible: page.sideBySide
                        width: 1
                        height: email.height - Theme.controlSize - 12
                    }
                    SignInButton {
                        objectName: "googleSignIn"
                        width: parent.width
                        keyboardFromScene: true
                        object: page.screen.googleSignIn
                        glyph: "account_circle"
                    }
                    SignInButton {
                        objectName: "appleSignIn"
                        width: parent.width
                        keyboardFromScene: true
                        object: page.screen.appleSignIn
                        glyph: "account_circle"
                    }
                }
            }

            // What the sign-in does, or why it did not, with a turning wheel while it waits.
            Item {
                width: body.width
                height: Math.max(statusRow.implicitHeight, (page.sideBySide ? 1 : 2) * Theme.fontSize * 1.35)

                Row {
                    id: statusRow
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    BusyIndicator {
                        id: wheel
                        visible: page.working
                        running: visible
                        width: 30
                        height: 30
                        anchors.verticalCenter: status.verticalCenter
                        Accessible.ignored: true
                    }
                    Label {
                        id: status
                        objectName: "status"
                        width: Math.min(implicitWidth, body.width - (wheel.visible ? wheel.width + statusRow.spacing : 0))
                        text: page.screen.statusText ? page.screen.statusText.text : ""
                        color: Theme.text
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StatusBar
                        Accessible.name: text
                    }
                }
            }
        }
    }

    // Shown to developers only: who the session belongs to. On a phone it opens over the card from a corner button.
    readonly property bool debugShown: screen.debugOutput ? screen.debugOutput.shown : false
    property bool debugOpen: !sideBySide

    ControlButton {
        id: debugToggle
        objectName: "sessionDebugToggle"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        visible: page.debugShown && page.sideBySide
        control: page.screen.debugButton
        chosen: page.debugOpen
        text: "Session"
        HoverTip {
            wanted: debugToggle.hovered
            text: debugToggle.text
        }
        onClicked: page.debugOpen = !page.debugOpen
        contentItem: Icon {
            name: "bug_report"
            color: debugToggle.ink
        }
    }

    Panel {
        objectName: "sessionDebug"
        anchors.left: page.sideBySide ? undefined : parent.left
        anchors.right: page.sideBySide ? parent.right : undefined
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: debugColumn.implicitWidth + 2 * Theme.margin
        height: debugColumn.implicitHeight + 2 * Theme.margin
        visible: page.debugShown && page.debugOpen

        Column {
            id: debugColumn
            x: Theme.margin
            y: Theme.margin
            spacing: Theme.gap
            Label {
                text: page.screen.debugOutput ? page.screen.debugOutput.text : ""
                color: Theme.quietText
                font.pixelSize: Theme.smallFontSize
                textFormat: Text.PlainText
            }
            Row {
                spacing: Theme.gap
                ActionButton {
                    control: page.screen.debugButton
                    glyph: "refresh"
                    text: "Show the session again"
                    showCaption: false
                }
                ActionButton {
                    control: page.screen.picksButton
                    glyph: "list"
                    text: "Log the picks"
                    showCaption: false
                }
            }
        }
    }

    // The cover that hides the change to the next scene; the scene fades it.
    Rectangle {
        id: overlay
        objectName: "overlay"
        readonly property var fader: page.screen.overlay
        anchors.fill: parent
        color: Theme.background
        opacity: fader ? fader.alpha : 0
        visible: opacity > 0 || (fader ? fader.blocksRaycasts : false)

        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width / 4, 160)
            height: width
            source: page.logo ? page.logo.source : ""
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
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
