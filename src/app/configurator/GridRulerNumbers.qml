import QtQuick
import Velmora

// The centimetres of the measuring grid's ruler, beside the stone's left and upper edges, where they cover nothing
// that is cut into it. Only what lies wholly in the window is drawn.
Item {
    id: numbers

    property var ruler
    // Where the chosen content's handles and size stand; a number there gives way to them.
    property var keepOff: []
    // What the panels leave free; a number under a panel is not drawn.
    property rect room: Qt.rect(0, 0, width, height)

    anchors.fill: parent
    enabled: false

    // Where the numbers stand, for the pluses of the places to keep off.
    readonly property var shownRects: {
        const rects = [];
        for (let index = 0; index < marks.count; ++index) {
            const mark = marks.itemAt(index);
            if (mark && mark.visible)
                rects.push(Qt.rect(mark.x, mark.y, mark.width, mark.height));
        }
        return rects;
    }

    Repeater {
        id: marks
        model: numbers.ruler ? numbers.ruler.marks : []

        Rectangle {
            required property var modelData
            readonly property real wantedX: modelData.edge === "top" ? modelData.x - width / 2 : modelData.x - width - 6
            readonly property real wantedY: modelData.edge === "left" ? modelData.y - height / 2
                                                                       : modelData.y - height - 4

            objectName: "rulerNumber"
            x: wantedX
            y: wantedY
            readonly property bool inTheWay: {
                for (const rect of numbers.keepOff) {
                    if (wantedX < rect.x + rect.width && rect.x < wantedX + width && wantedY < rect.y + rect.height
                            && rect.y < wantedY + height)
                        return true;
                }
                return false;
            }
            visible: wantedX >= numbers.room.x && wantedY >= numbers.room.y
                     && wantedX + width <= numbers.room.x + numbers.room.width
                     && wantedY + height <= numbers.room.y + numbers.room.height && !inTheWay
            width: number.implicitWidth + 8
            height: number.implicitHeight + 2
            radius: 6
            color: Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 0.9)

            Text {
                id: number
                anchors.centerIn: parent
                text: parent.modelData.text
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallFontSize
            }
        }
    }
}
