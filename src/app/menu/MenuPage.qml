import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The menu: the company's logo and the three kinds of grave as large cards, the Sync, settings and exit actions
// along the top, and the settings as a panel on the right. A cover with the progress of the synchronisation lies
// over everything while the menu prepares the catalog.
Item {
    id: page

    required property var screen
    // Nothing shows through the opaque cover of the start, so the first frame draws the cover alone, and what lies
    // under it from the next frame on: the customer sees the cover sooner, and it hides the rest as before.
    property bool coverDrawn: false
    readonly property bool contentShown: coverDrawn || overlay.opacity < 1 || !overlay.visible

    Connections {
        target: page.Window.window
        enabled: !page.coverDrawn
        function onFrameSwapped() {
            page.coverDrawn = true;
        }
    }

    function caption(key, english) {
        const text = qsTranslate("Menu", key);
        return text === key ? english : text;
    }
    function settingsText(key, english) {
        const text = qsTranslate("Settings", key);
        return text === key ? english : text;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        visible: page.contentShown
    }

    // An action of the top bar whose caption is its object's label.
    // A plain one rests on the face that its image's colour gives, which the scene sets from the company.
    component BarButton: ActionButton {
        required property var object
        property bool plain: false
        readonly property var tint: plain && object ? object.control("Image") : null
        control: object ? object.control("Button") : null
        text: object && object.control("Label") ? object.control("Label").text : ""
        restColor: tint ? tint.color : "transparent"
        hoverColor: tint ? Qt.darker(tint.color, 1.06) : Theme.well
    }

    // The company's logo: wide or square in standalone mode, the customer's in backend mode.
    Item {
        id: logoArea
        visible: page.contentShown
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.margin
        height: Theme.compact ? 56 : 96
        width: Math.min(parent.width * 0.4, 360)

        Image {
            readonly property var rect: page.screen.logoRect
            readonly property var square: page.screen.logoSquare
            readonly property var shownLogo: rect && rect.active ? rect.control("Image")
                                             : square && square.active ? square.control("Image") : null
            anchors.left: parent.left
            height: parent.height
            width: parent.width
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: shownLogo ? shownLogo.source : ""
            visible: shownLogo !== null
            smooth: true
            mipmap: true
            Accessible.ignored: true
        }
        Image {
            objectName: "backendLogo"
            readonly property var logo: page.screen.backendLogo
            anchors.left: parent.left
            height: parent.height
            width: parent.width
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: logo ? logo.source : ""
            visible: logo ? logo.shown && page.screen.sessionLogo.active : false
            opacity: logo ? logo.color.a : 0
            smooth: true
            mipmap: true
            Accessible.ignored: true
        }
    }

    Panel {
        id: bar
        objectName: "topBar"
        visible: page.contentShown
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        width: barRow.implicitWidth + 2 * padding
        height: barRow.implicitHeight + 2 * padding

        Row {
            id: barRow
            x: bar.padding
            y: bar.padding
            spacing: Theme.gap

            BarButton {
                objectName: "savedDesigns"
                object: page.screen.savedDesignsButton
                glyph: "more_horiz"
                visible: page.screen.backendMenu ? page.screen.backendMenu.active : false
                chosen: page.screen.savedDesignsPanel ? page.screen.savedDesignsPanel.active : false
            }
            BarButton {
                objectName: "sync"
                plain: true
                object: page.screen.syncButton
                glyph: "sync"
                visible: page.screen.backendMenu ? page.screen.backendMenu.active : false
            }
            BarButton {
                objectName: "settings"
                object: page.screen.settingsButton
                glyph: "settings"
                chosen: page.screen.settingsPanel ? page.screen.settingsPanel.active : false
            }
            BarButton {
                objectName: "exit"
                plain: true
                object: page.screen.exitButton
                glyph: "logout"
            }
        }
    }

    // The three kinds of grave.
    Column {
        id: choice
        visible: page.contentShown
        anchors.centerIn: parent
        // Up by half the message, while one shows, so that the message stands under the kinds of grave.
        anchors.verticalCenterOffset: (Theme.compact ? 24 : 16) - (message.visible ? (message.height + Theme.gap) / 2 : 0)
        spacing: Theme.compact ? Theme.gap : 20

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.caption("Menu_Title", "What kind of grave?")
            color: Theme.text
            font.pixelSize: Theme.titleFontSize + 4
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }

        Row {
            spacing: Theme.compact ? Theme.gap + 4 : 24

            Repeater {
                model: 3
                ControlButton {
                    id: card
                    required property int index
                    readonly property var object: page.screen["category" + (index + 1)]
                    readonly property var picture: object ? object.control("Image") : null
                    readonly property real cardWidth: Math.min((page.width - 4 * Theme.margin - 48) / 3,
                                                               Theme.compact ? 220 : 320)
                    objectName: "category" + (index + 1)
                    control: object ? object.control("Button") : null
                    text: object && object.control("Label") ? object.control("Label").text : ""
                    chosen: false
                    implicitWidth: cardWidth
                    implicitHeight: cardWidth * 3 / 4 + cardCaption.implicitHeight + 3 * padding
                    padding: Theme.compact ? 6 : 10

                    background: Rectangle {
                        radius: Theme.panelRadius
                        color: card.pressed ? Theme.pressed : card.hovered ? Theme.well : Theme.panel
                        border.color: card.hovered ? Theme.accent : Theme.line
                        border.width: card.hovered ? 2 : 1
                        opacity: card.enabled ? 1 : Theme.disabledOpacity
                        scale: card.pressed ? 0.97 : 1

                        Rectangle {
                            visible: card.visualFocus
                            anchors.fill: parent
                            anchors.margins: -Theme.focusWidth - 1
                            radius: parent.radius + Theme.focusWidth
                            color: "transparent"
                            border.color: Theme.focus
                            border.width: Theme.focusWidth
                        }
                    }
                    contentItem: Column {
                        spacing: card.padding
                        opacity: card.enabled ? 1 : Theme.disabledOpacity
                        Image {
                            width: parent.width
                            height: width * 3 / 4
                            // The picture of the card's state, else its own.
                            source: card.control && card.control.sprite.toString() !== "" ? card.control.sprite
                                    : card.picture ? card.picture.source : ""
                            fillMode: Image.PreserveAspectCrop
                            smooth: true
                            mipmap: true
                            asynchronous: true
                            Accessible.ignored: true
                        }
                        Label {
                            id: cardCaption
                            width: parent.width
                            text: card.text
                            color: Theme.text
                            font.pixelSize: Theme.titleFontSize
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }

    // Why an entry was refused.
    Panel {
        id: message
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: footer.top
        anchors.bottomMargin: Theme.gap
        width: Math.min(messageLabel.implicitWidth + 2 * Theme.margin + 16, page.width - 2 * Theme.margin)
        height: messageLabel.implicitHeight + 2 * Theme.margin
        visible: page.contentShown && (page.screen.messagePanel ? page.screen.messagePanel.active : false)
        border.color: Theme.error

        Label {
            id: messageLabel
            anchors.centerIn: parent
            width: Math.min(implicitWidth, page.width - 4 * Theme.margin - 16)
            text: page.screen.messageText ? page.screen.messageText.text : ""
            color: Theme.error
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            Accessible.role: Accessible.StatusBar
            Accessible.name: text
        }
    }

    Label {
        id: footer
        objectName: "footer"
        visible: page.contentShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        text: page.screen.footer ? page.screen.footer.text : ""
        color: Theme.quietText
        font.pixelSize: Theme.smallFontSize
        textFormat: Text.PlainText
    }

    // While a panel is open the menu under it rests behind a veil, so that nothing shows or is pressed half under the
    // panel.
    Rectangle {
        objectName: "menuScrim"
        anchors.fill: parent
        visible: (page.screen.settingsPanel ? page.screen.settingsPanel.active : false)
                 || (page.screen.savedDesignsPanel ? page.screen.savedDesignsPanel.active : false)
        color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.82)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    // The panels are closed at the start, so they are made once the cover is on the screen.
    Loader {
        active: page.coverDrawn
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: Math.min(Theme.compact ? 440 : 500, page.width - 2 * Theme.margin)
        sourceComponent: SavedDesignsPanel {
            screen: page.screen
        }
    }

    Loader {
        active: page.coverDrawn
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        width: Math.min(Theme.compact ? 440 : 460, page.width - 2 * Theme.margin)
        sourceComponent: SettingsPanel {
            screen: page.screen
        }
    }

    // The cover: the logo, and the synchronisation's stage, bar and figures.
    Rectangle {
        id: overlay
        objectName: "overlay"
        readonly property var fader: page.screen.overlay
        readonly property var progress: page.screen.progress
        anchors.fill: parent
        color: Theme.background
        opacity: fader ? fader.alpha : 0
        visible: opacity > 0 || (fader ? fader.blocksRaycasts : false)

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 420)
            spacing: Theme.compact ? Theme.gap : 16

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.compact ? 96 : 160
                height: width
                source: page.screen.overlayLogo ? page.screen.overlayLogo.source : ""
                // Made at the size it is shown, the picture needs no mipmaps, which the first frame would wait for.
                sourceSize.width: width * Screen.devicePixelRatio
                sourceSize.height: height * Screen.devicePixelRatio
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.ignored: true
            }
            Column {
                objectName: "progress"
                width: parent.width
                spacing: Theme.gap
                visible: overlay.progress ? overlay.progress.active : false

                Label {
                    objectName: "progressTitle"
                    width: parent.width
                    text: page.screen.progressTitle ? page.screen.progressTitle.text : ""
                    color: Theme.text
                    font.pixelSize: Theme.titleFontSize
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: text
                }
                ProgressBar {
                    id: bar2
                    width: parent.width
                    value: page.screen.progressFill ? page.screen.progressFill.value : 0
                    background: Rectangle {
                        implicitHeight: 10
                        radius: 5
                        color: Theme.well
                        border.color: Theme.line
                    }
                    contentItem: Item {
                        implicitHeight: 10
                        Rectangle {
                            width: bar2.visualPosition * parent.width
                            height: parent.height
                            radius: 5
                            color: Theme.accent
                        }
                    }
                }
                Label {
                    objectName: "progressDetails"
                    width: parent.width
                    text: page.screen.progressDetails ? page.screen.progressDetails.text : ""
                    color: Theme.quietText
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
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
