import QtQuick
import QtQuick.Controls.Basic
import Velmora

// One entry of the palette: a kind of line to drag onto the stone, a section heading, or a font to choose. A drag
// that sets off sideways carries the line; one that sets off upwards or downwards scrolls the list instead.
Item {
    id: entry

    required property var object
    // A line is being carried, so the list must not take the pointer for its scroll.
    property bool carrying: false
    property bool chosen: false
    readonly property var button: object ? object.control("Button") : null
    readonly property var picture: object ? object.control("Image") : null
    readonly property var label: object ? object.control("Label") : null
    readonly property var dragger: object ? object.control("LettoraListItemDrag") : null
    readonly property bool heading: button ? !button.interactable : false
    readonly property bool pressed: area.pressed

    // A long name takes a second line on a narrow palette rather than lose its end.
    implicitHeight: heading ? Theme.controlSize - 8 : Math.max(Theme.controlSize, row.implicitHeight + 12)
    activeFocusOnTab: !heading

    Accessible.role: heading ? Accessible.Heading : Accessible.Button
    Accessible.name: label ? label.text : ""
    Accessible.selected: chosen

    Keys.onReturnPressed: if (button) button.click()
    Keys.onEnterPressed: if (button) button.click()

    Rectangle {
        anchors.fill: parent
        visible: !entry.heading
        radius: Theme.radius
        color: entry.pressed ? Theme.pressed : entry.chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                                                            : area.containsMouse ? Theme.well : "transparent"
        border.color: entry.chosen ? Theme.accent : "transparent"
        border.width: entry.chosen ? 2 : 0

        Rectangle {
            visible: entry.activeFocus
            anchors.fill: parent
            anchors.margins: -Theme.focusWidth + 1
            radius: parent.radius + 2
            color: "transparent"
            border.color: Theme.focus
            border.width: Theme.focusWidth
        }
    }

    Row {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: entry.heading ? 4 : Theme.gap
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: entry.heading ? 6 : 0
        spacing: Theme.gap + 2

        Item {
            width: 30
            height: 30
            visible: !entry.heading
            anchors.verticalCenter: parent.verticalCenter

            Image {
                anchors.fill: parent
                source: entry.picture ? entry.picture.source : ""
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 60
                smooth: true
                asynchronous: true
            }
            Icon {
                anchors.fill: parent
                visible: !entry.picture || entry.picture.source.toString() === ""
                name: "drag_indicator"
                color: Theme.quietText
            }
        }
        Label {
            width: parent.width - (entry.heading ? 0 : 30 + parent.spacing)
            anchors.verticalCenter: parent.verticalCenter
            text: entry.label ? entry.label.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: entry.heading ? Theme.quietText : entry.label && entry.label.color.a > 0 ? entry.label.color
                                                                                            : Theme.text
            font.pixelSize: entry.heading ? Theme.smallFontSize : Theme.fontSize
            font.weight: entry.heading || entry.chosen ? Font.DemiBold : Font.Normal
            font.capitalization: entry.heading ? Font.AllUppercase : Font.MixedCase
            font.letterSpacing: entry.heading ? 0.8 : 0
        }
    }

    MouseArea {
        id: area

        function at(mouse) {
            return mapToItem(null, mouse.x, mouse.y);
        }

        anchors.fill: parent
        enabled: !entry.heading
        hoverEnabled: true
        preventStealing: entry.carrying
        onPressed: mouse => {
            if (entry.dragger)
                entry.dragger.beginDrag(at(mouse));
        }
        onPositionChanged: mouse => {
            if (pressed && entry.dragger)
                entry.dragger.drag(at(mouse));
        }
        onReleased: mouse => {
            if (!entry.dragger)
                return;
            entry.dragger.endDrag(at(mouse));
            if (!entry.dragger.release() && containsMouse && entry.button)
                entry.button.click();
        }
        onCanceled: {
            if (!entry.dragger)
                return;
            entry.dragger.cancel();
            entry.dragger.release();
        }
    }
}
