import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The 3D screen: actions along the top, the material categories down the left, the item list along the bottom,
// all over the full-window view of the monument. The camera centres the monument in what the panels leave free.
Item {
    id: page

    required property var screen
    readonly property var categories: screen.categoryButtons
    // The category column takes the left side, and in the engraving mode the place of its list, shown or not, so that
    // the stone stays put under the finger as the list comes and goes.
    readonly property real uncoveredLeft: Math.max(side.visible ? side.x + side.width : 0,
                                                   engraving.visible ? engravingList.x + engravingList.width : 0)
    readonly property rect uncovered: Qt.rect(uncoveredLeft, barsBottom, width - uncoveredLeft,
                                              (list.visible ? list.y : height) - barsBottom)
    // The two bars share the top while both fit with their captions; else the views take a second row, and each bar
    // wraps within the window.
    readonly property real barRoom: width - 2 * Theme.margin
    readonly property bool barsInOneRow: actions.naturalWidth + Theme.gap + views.naturalWidth <= barRoom
    readonly property real barsBottom: Math.max(actions.visible ? actions.y + actions.height : 0,
                                                views.visible ? views.y + views.height : 0,
                                                engraving.visible ? engraving.y + engraving.height : 0)

    readonly property var categoryIcons: ({
            "MaterialMain": "view_day",
            "MaterialSecondary": "border_outer",
            "MaterialTertiary": "crop_portrait",
            "MaterialTertiary2": "style",
            "MaterialQuaternary": "vertical_align_bottom",
            "MaterialQuinary": "grid_on",
            "MaterialSenary": "table_rows",
            "MaterialSeptenary": "local_florist",
            "MaterialSeptenary2": "filter_vintage",
            "MaterialOctonary": "crop_7_5",
            "Paving": "grid_view",
            "DetailView": "zoom_in",
            "Lettora": "text_fields"
        })

    function caption(key) {
        return qsTranslate("Configurator", key);
    }

    function shown(object) {
        return object ? object.active : true;
    }

    // The markers of the scene lie under the panels, and keep in what the panels leave free.
    Item {
        readonly property rect markerRoom: page.uncovered
        anchors.fill: parent

        Repeater {
            model: AnchorModel {}
            Loader {
                required property var object
                Component.onCompleted: setSource(object.control("ScreenAnchor").marker + ".qml", { object: object })
            }
        }
    }

    ActionBar {
        id: actions
        objectName: "actions"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.margin
        maxWidth: page.barRoom
        visible: page.shown(page.screen.actionsPanel)

        ActionButton {
            objectName: "menu"
            control: page.screen.menuButton
            glyph: "menu"
            text: page.caption("Menu")
        }
        ActionButton {
            objectName: "reset"
            control: page.screen.resetButton
            glyph: "restart_alt"
            text: page.caption("Reset")
        }
        ActionButton {
            objectName: "variant"
            control: page.screen.cycleButton
            glyph: "autorenew"
            text: page.caption("Variant")
        }
        ToggleButton {
            objectName: "memorialToggle"
            control: page.screen.memorialToggle
            glyph: "crop_portrait"
            text: page.caption("Memorial")
        }
        ToggleButton {
            objectName: "plinthToggle"
            control: page.screen.bottomToggle
            glyph: "vertical_align_bottom"
            text: page.caption("Plinth")
        }
        ToggleButton {
            objectName: "addsToggle"
            control: page.screen.addsToggle
            glyph: "local_florist"
            text: page.caption("Adds")
        }
    }

    ActionBar {
        id: views
        objectName: "views"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: page.barsInOneRow || !actions.visible ? Theme.margin : actions.y + actions.height + Theme.gap
        maxWidth: page.barRoom
        visible: page.shown(page.screen.viewsPanel)

        Repeater {
            model: ["DetailView", "Lettora"]
            ActionButton {
                required property string modelData
                readonly property var object: page.categories.child(modelData)
                readonly property var overlay: object ? object.child("Overlay") : null
                readonly property var overlayImage: overlay ? overlay.control("Image") : null
                readonly property var label: object ? object.control("Label") : null
                objectName: modelData
                control: object ? object.control("Button") : null
                visible: object ? object.active : false
                glyph: page.categoryIcons[modelData]
                text: label && label.text !== "" ? label.text : page.caption(modelData)
                chosen: overlayImage ? overlayImage.shown : false
                chosenColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                chosenInk: Theme.accent
            }
        }
        ToggleButton {
            objectName: "hintToggle"
            control: page.screen.hintToggle
            glyph: "lightbulb"
            text: page.caption("Hints")
        }
        ActionButton {
            objectName: "screenshot"
            control: page.screen.screenshotButton
            glyph: "photo_camera"
            text: page.caption("Screenshot")
        }
        ActionButton {
            objectName: "save"
            control: page.screen.saveButton
            glyph: "save"
            text: page.caption("Save")
        }
        ActionButton {
            objectName: "myDesigns"
            control: page.screen.savedDesignsButton
            glyph: "folder_open"
            text: page.caption("My designs")
        }
        ActionButton {
            objectName: "inquiry"
            control: page.screen.inquiryButton
            glyph: "mail"
            text: page.caption("Inquiry")
        }
        ActionButton {
            objectName: "ar"
            control: page.screen.arButton
            glyph: "view_in_ar"
            text: page.caption("AR")
        }
        ActionButton {
            objectName: "logout"
            control: page.screen.logoutButton
            glyph: "logout"
            text: page.caption("Sign out")
        }
    }

    Panel {
        id: side
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        // Under the actions, or under the views where their second row reaches over the column.
        y: (views.visible && views.x < x + width + Theme.gap ? page.barsBottom
                                                              : actions.visible ? actions.y + actions.height : 0)
           + Theme.gap
        // Room on the right for the scroll hint.
        width: column.width + 2 * padding + 4
        height: Math.min(column.implicitHeight + 2 * padding,
                         (list.visible ? list.y - Theme.gap : page.height - Theme.margin) - y)
        visible: column.implicitHeight > 0 && page.shown(page.screen.sidePanel)

        function report() {
            if (page.screen.sideScroll)
                page.screen.sideScroll.reportSizes(Qt.size(categoryColumn.width, categoryColumn.contentHeight),
                                                   Qt.size(categoryColumn.width, categoryColumn.height));
        }

        Flickable {
            id: categoryColumn
            objectName: "categoryColumn"
            anchors.fill: parent
            anchors.margins: parent.padding
            clip: true
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            onContentYChanged: if (page.screen.sideScroll) page.screen.sideScroll.reportPosition(Qt.point(0, contentY))
            onContentHeightChanged: side.report()
            onHeightChanged: side.report()

            Column {
                id: column
                spacing: Theme.gap / 2
                width: Math.max(160, widest)
                property real widest: 0

                Repeater {
                    model: ChildModel { source: page.categories }
                    CategoryButton {
                        readonly property bool inSide: object.name !== "DetailView" && object.name !== "Lettora"
                        objectName: object.name
                        visible: inSide && object.active
                        glyph: page.categoryIcons[object.name] || "palette"
                        width: column.width
                        onImplicitWidthChanged: if (inSide) column.widest = Math.max(column.widest, implicitWidth)
                        Component.onCompleted: if (inSide) column.widest = Math.max(column.widest, implicitWidth)
                    }
                }
            }
        }

        // Springs along with the column's scrolling and comes back to rest, while the column holds more than fits.
        Repeater {
            model: ChildModel { source: page.screen.sideScrollHint }
            Rectangle {
                required property var object
                readonly property var handle: object ? object.control("ScrollHintHandle") : null
                objectName: "categoryScrollHint"
                visible: object ? object.active : false
                anchors.right: parent.right
                anchors.rightMargin: 2
                width: 4
                height: 36
                radius: width / 2
                color: Theme.accent
                opacity: 0.7
                // It moves the way the content does.
                y: (side.height - height) / 2 - (handle ? handle.offset : 0)
            }
        }
    }

    GridRulerNumbers {
        id: rulerNumbers
        ruler: page.screen.gridRuler
        keepOff: engravingOverlay.keepOff
        room: page.uncovered
    }

    Binding {
        target: page.screen.markerKeptFree ? page.screen.markerKeptFree : null
        when: page.screen.markerKeptFree !== undefined && page.screen.markerKeptFree !== null
        property: "rects"
        value: engravingOverlay.keepOff.concat(rulerNumbers.shownRects)
    }

    EngravingOverlay {
        id: engravingOverlay
        screen: page.screen
        stoneMiddle: page.uncovered.x + page.uncovered.width / 2
    }

    EngravingTools {
        id: engraving
        objectName: "engravingTools"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.margin
        screen: page.screen
    }

    EngravingList {
        id: engravingList
        objectName: "engravingList"
        anchors.left: parent.left
        anchors.top: engraving.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap
        panel: page.screen.engravingList
        scroll: page.screen.engravingScroll
        content: page.screen.engravingContent
    }

    ItemList {
        id: list
        objectName: "itemList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: implicitHeight
        panel: page.screen.listPanel
        title: page.screen.listTitle
        close: page.screen.listClose
        scroll: page.screen.listScroll
        content: page.screen.listContent
    }

    // The notice that a picture went to the gallery.
    Panel {
        objectName: "screenshotNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 24
        width: noticeText.implicitWidth + 4 * Theme.gap
        height: Theme.controlSize
        visible: page.screen.screenshotNotice ? page.screen.screenshotNotice.active : false
        Label {
            id: noticeText
            anchors.centerIn: parent
            text: page.caption("ScreenshotSaved")
            color: Theme.text
            font.pixelSize: Theme.fontSize
            textFormat: Text.PlainText
        }
    }

    // The progress and the outcome of saving the design. While it shows, the design cannot be saved again.
    Panel {
        objectName: "saveNotice"
        readonly property var message: page.screen.saveMessage
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.barsBottom + Theme.gap
        width: Math.min(saveText.implicitWidth + 4 * Theme.gap, parent.width - 2 * Theme.margin)
        height: Math.max(Theme.controlSize, saveText.implicitHeight + 2 * Theme.gap)
        visible: page.screen.saveOverlay ? page.screen.saveOverlay.active : false
        Label {
            id: saveText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.parent.width - 2 * Theme.margin - 4 * Theme.gap)
            text: parent.message ? parent.message.text : ""
            color: Theme.text
            font.pixelSize: Theme.fontSize
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    InquiryPanel { screen: page.screen }

    // The cover that fades out as the scene starts.
    Rectangle {
        readonly property var fader: page.screen.startCover
        anchors.fill: parent
        color: Theme.background
        opacity: fader ? fader.alpha : 0
        visible: opacity > 0

        MouseArea {
            anchors.fill: parent
            enabled: parent.fader ? parent.fader.blocksRaycasts : false
            visible: enabled
            acceptedButtons: Qt.AllButtons
        }
    }

    Overlay {
        anchors.fill: parent
        object: page.screen.overlay
    }
}
