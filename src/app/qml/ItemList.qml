import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The list along the bottom: the open list's title and close control beside a row of cards that scrolls sideways.
// The scroll position belongs to the scene, which keeps one for each list: it is reported on every move and taken
// back whenever the scene sets it.
Panel {
    id: list

    property var panel
    property var title
    property var close
    property var scroll
    property var content
    // Where the scene asked the row to be; applied once the cards are laid out.
    property real wanted: 0
    property bool restoring: false

    visible: panel ? panel.active : false
    // An empty list keeps the height of a full one, so that the monument does not jump.
    implicitHeight: Math.max(row.contentItem.childrenRect.height, Theme.pictureHeight + 2 * fontMetrics.height + 3 * (Theme.compact ? 4 : 6))
                    + 2 * padding + scrollRoom
    readonly property int scrollRoom: 10
    padding: Theme.gap

    FontMetrics {
        id: fontMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallFontSize
    }

    function restore() {
        restoring = true;
        row.contentX = Math.max(0, Math.min(wanted, row.contentWidth - row.width));
        restoring = false;
    }

    function report() {
        if (scroll)
            scroll.reportSizes(Qt.size(row.contentWidth, row.height), Qt.size(row.width, row.height));
    }

    Connections {
        target: list.scroll
        function onPositionSet() {
            list.wanted = list.scroll.position.x;
            list.restore();
        }
    }

    Column {
        id: header
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: list.padding
        width: Math.max(closeButton.width, Math.min(heading.implicitWidth, Theme.compact ? 112 : 150))
        spacing: Theme.gap

        ActionButton {
            id: closeButton
            objectName: "listClose"
            control: list.close
            glyph: "close"
            text: qsTranslate("Configurator", "Close")
            showCaption: false
            restColor: Theme.well
        }
        Label {
            id: heading
            width: parent.width
            text: list.title ? list.title.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.titleFontSize
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }
    }

    ListView {
        id: row
        objectName: "itemRow"
        anchors.left: header.right
        anchors.leftMargin: Theme.gap * 2
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: list.padding
        anchors.bottomMargin: list.padding + list.scrollRoom
        clip: true
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.gap
        // Cards are made as they come near the view, so that a list of a thousand products opens at once.
        cacheBuffer: 4000
        model: ChildModel { source: list.content }
        delegate: ItemCard {
            required property int index
            objectName: "item" + index
        }

        // A mouse wheel turns across the row; either way it moves the cards along it.
        WheelHandler {
            target: null
            onWheel: event => {
                const delta = Math.abs(event.angleDelta.y) >= Math.abs(event.angleDelta.x) ? event.angleDelta.y
                                                                                            : event.angleDelta.x;
                row.contentX = Math.max(0, Math.min(row.contentWidth - row.width, row.contentX - delta));
            }
        }

        onContentXChanged: if (!list.restoring && list.scroll) list.scroll.reportPosition(Qt.point(contentX, 0))
        onContentWidthChanged: { list.restore(); list.report(); }
        onWidthChanged: list.report()

        ScrollBar.horizontal: ScrollBar {
            parent: list
            anchors.left: row.left
            anchors.right: row.right
            anchors.top: row.bottom
            anchors.topMargin: 2
            policy: row.contentWidth > row.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }
}
