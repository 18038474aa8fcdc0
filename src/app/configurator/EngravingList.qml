import QtQuick
import QtQuick.Controls.Basic
import Velmora

// What can be put on the selected place, down the left side: ornaments, photo frames or colours, as cards that
// scroll up and down. The scroll position belongs to the scene, which keeps one for the ornaments and one for the
// frames: it is reported on every move and taken back whenever the scene sets it.
Panel {
    id: list

    property var panel
    property var scroll
    property var content
    property real wanted: 0
    property bool restoring: false

    visible: panel ? panel.active : false
    width: Theme.pictureWidth + 4 * padding + 12
    padding: Theme.gap

    function restore() {
        restoring = true;
        column.contentY = Math.max(0, Math.min(wanted, column.contentHeight - column.height));
        restoring = false;
    }

    function report() {
        if (scroll)
            scroll.reportSizes(Qt.size(column.width, column.contentHeight), Qt.size(column.width, column.height));
    }

    Connections {
        target: list.scroll
        function onPositionSet() {
            list.wanted = list.scroll.position.y;
            list.restore();
        }
    }

    Flickable {
        id: column
        objectName: "engravingColumn"
        anchors.fill: parent
        anchors.margins: list.padding
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: cards.implicitHeight

        onContentYChanged: if (!list.restoring && list.scroll) list.scroll.reportPosition(Qt.point(0, contentY))
        onContentHeightChanged: { list.restore(); list.report(); }
        onHeightChanged: list.report()

        Column {
            id: cards
            spacing: Theme.gap

            Repeater {
                model: ChildModel { source: list.content }
                ItemCard {
                    required property int index
                    objectName: "engravingItem" + index
                }
            }
        }

        ScrollBar.vertical: ScrollBar {
            policy: column.contentHeight > column.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }
}
